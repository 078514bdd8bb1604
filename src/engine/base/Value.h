#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their order. The As... readers throw Error on a value of another kind.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

    Value() = default;
    Value(bool value) : m_kind(Kind::Bool), m_number(value) {}
    Value(int value) : m_kind(Kind::Integer), m_number(value) {}
    Value(std::int64_t value) : m_kind(Kind::Integer), m_number(static_cast<double>(value)) {}
    Value(double value) : m_kind(Kind::Real), m_number(value) {}
    Value(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value Array(std::vector<Value> items = {});
    static Value Object();
    /// Throws Error with the line and column of a syntax error.
    static Value Parse(std::string_view json);
    /// For text from outside: none when it is not JSON or nests absurdly deep.
    static std::optional<Value> TryParse(std::string_view json);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsText() const { return m_kind == Kind::Text; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;

    /// An array's elements or an object's values; empty for any other kind.
    const std::vector<Value>& Items() const { return m_items; }
    /// An object's keys, parallel to Items().
    const std::vector<std::string>& Keys() const { return m_keys; }
    std::size_t Size() const { return m_items.size(); }

    /// Throws Error past the end.
    const Value& At(std::size_t index) const;
    const Value* Find(std::string_view key) const;
    /// The member, or a null value when there is none.
    const Value& operator[](std::string_view key) const;
    /// Throws Error naming the first key of this object that is not in `known`.
    void RequireKeysIn(std::initializer_list<std::string_view> known) const;

    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Append(Value value);

    /// Compact JSON.
    std::string Dump() const;

private:
    [[noreturn]] void ThrowExpected(const char* what) const;

    Kind m_kind = Kind::Null;
    double m_number = 0;
    std::string m_text;
    std::vector<std::string> m_keys;
    std::vector<Value> m_items;
};

/// Fills in named parameters throughout `value`: the text "$name" becomes that argument whatever its kind, and
/// "${name}" is replaced inside a longer text. Names that `arguments` lacks are left alone.
Value Substitute(const Value& value, const Value& arguments);

/// Applies `arguments` (an object, or null) over the document's own "params" defaults and drops that key.
/// Throws Error for an argument that the document does not declare.
Value ApplyParameters(const Value& document, const Value& arguments);

}  // namespace engine

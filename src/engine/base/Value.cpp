/*
 * Holds JSON as a tree of values, reading it with nlohmann::json and writing it with its own Dump.
 * Parse checks the nesting, then Convert rebuilds the parsed document as Values. An object is two
 * parallel vectors, keys and items, so Set and Remove must change both at the same index. On top
 * of this, ApplyParameters merges arguments into a document's defaults and lets Substitute put
 * them in place throughout a copy.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of Convert, and so that of Dump and Substitute on a parsed value.
constexpr int kMaxDepth = 200;

Value Convert(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // An unsigned number such as 1e19 written out in digits does not fit std::int64_t, so anything
    // from 9e18 up falls through to a Real.
    if (json.is_number_integer() && std::abs(json.get<double>()) < 9e18) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    Value value = json.is_array() ? Value::Array() : Value::Object();
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (json.is_array()) {
            value.Append(Convert(*item));
        } else {
            value.Set(item.key(), Convert(*item));
        }
    }
    return value;
}

std::string Quote(const std::string& text) {
    // The `replace` handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// `arguments` must be an object or empty, since Keys() is indexed in step with the items.
// Arguments are applied in order, and the loop ends early once no "${" is left. Texts go in
// without quotes and other kinds as JSON: with n = 3, "door${n}" becomes "door3".
std::string Splice(std::string text, const Value& arguments) {
    for (std::size_t i = 0; i < arguments.Size() && Contains(text, "${"); ++i) {
        const Value& argument = arguments.At(i);
        text = Replace(text, "${" + arguments.Keys()[i] + "}", argument.IsText() ? argument.AsText() : argument.Dump());
    }
    return text;
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Array(std::vector<Value> items) {
    Value value;
    value.m_kind = Kind::Array;
    value.m_items = std::move(items);
    return value;
}

Value Value::Object() {
    Value value;
    value.m_kind = Kind::Object;
    return value;
}

Value Value::Parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing from the callback stops the parser at the first level beyond the limit, before
        // Convert recurses into the result.
        if (depth > kMaxDepth) throw Error("nested too deeply");
        return true;
    };
    try {
        return Convert(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a bracketed identifier, "[json.exception...] "; only
        // what follows it is kept.
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::optional<Value> Value::TryParse(std::string_view json) {
    try {
        return Parse(json);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Value::ThrowExpected(const char* what) const {
    // The precision cuts the dumped value to 60 characters, so a big document does not flood the
    // message.
    throw Error(fmt::format("expected {} but found {:.60}", what, Dump()));
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return m_number != 0;
}

int Value::AsInt() const {
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. A Real with a whole value passes: 3.0 gives 3, while 3.5 throws.
    const bool fits = m_number >= std::numeric_limits<int>::min() && m_number <= std::numeric_limits<int>::max();
    if (!IsNumber() || !fits || m_number != std::floor(m_number)) ThrowExpected("a whole number");
    return static_cast<int>(m_number);
}

double Value::AsDouble() const {
    if (!IsNumber()) ThrowExpected("a number");
    return m_number;
}

const std::string& Value::AsText() const {
    if (!IsText()) ThrowExpected("a text");
    return m_text;
}

const Value& Value::At(std::size_t index) const {
    if (index >= m_items.size()) ThrowExpected("a longer list");
    return m_items[index];
}

const Value* Value::Find(std::string_view key) const {
    // A linear search, and the key's position is also the item's. Only objects have keys, so every
    // other kind gives null. The pointer refers into m_items and is invalidated when Set adds a
    // member or Remove erases one.
    const auto found = std::ranges::find(m_keys, key);
    return found == m_keys.end() ? nullptr : &m_items[found - m_keys.begin()];
}

const Value& Value::operator[](std::string_view key) const {
    // One shared null for all misses, so the returned reference stays valid and lookups can be
    // chained through absent members.
    static const Value null;
    const Value* member = Find(key);
    return member ? *member : null;
}

void Value::RequireKeysIn(std::initializer_list<std::string_view> known) const {
    if (!IsObject()) ThrowExpected("an object");
    for (const std::string& key : m_keys) {
        if (std::ranges::find(known, key) == known.end()) throw Error("unknown key \"" + key + '"');
    }
}

void Value::Set(std::string_view key, Value value) {
    // A null value turns into an object on its first Set, just as Append turns one into an array.
    if (IsNull()) m_kind = Kind::Object;
    if (!IsObject()) ThrowExpected("an object");
    if (const Value* member = Find(key)) {
        // Find returns a const pointer, so its offset serves as the index. A replaced member keeps
        // its place in the order.
        m_items[member - m_items.data()] = std::move(value);
    } else {
        m_keys.emplace_back(key);
        m_items.push_back(std::move(value));
    }
}

void Value::Remove(std::string_view key) {
    const Value* member = Find(key);
    if (!member) return;
    // Taken before either erase, since erasing from m_items invalidates `member`.
    const auto index = member - m_items.data();
    m_keys.erase(m_keys.begin() + index);
    m_items.erase(m_items.begin() + index);
}

void Value::Append(Value value) {
    if (IsNull()) m_kind = Kind::Array;
    if (!IsArray()) ThrowExpected("a list");
    m_items.push_back(std::move(value));
}

std::string Value::Dump() const {
    if (IsNull()) return "null";
    if (IsBool()) return m_number != 0 ? "true" : "false";
    // Fixed notation with no decimals, so that a large integer is not written with an exponent.
    if (IsInteger()) return fmt::format("{:.0f}", m_number);
    if (IsNumber()) return fmt::format("{}", m_number);
    if (IsText()) return Quote(m_text);
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < Size(); ++i) {
        pieces.push_back(IsObject() ? Quote(m_keys[i]) + ':' + m_items[i].Dump() : m_items[i].Dump());
    }
    return IsObject() ? '{' + Join(pieces, ",") + '}' : '[' + Join(pieces, ",") + ']';
}

Value Substitute(const Value& value, const Value& arguments) {
    if (value.IsText()) {
        const std::string& text = value.AsText();
        // Only a text that is exactly "$name" takes on the argument's own kind: with count = 3,
        // "$count" gives the number 3, but "${count}" goes through Splice and gives the text "3".
        const Value* whole = text.starts_with('$') ? arguments.Find(std::string_view(text).substr(1)) : nullptr;
        return whole ? *whole : Value(Splice(text, arguments));
    }
    if (!value.IsArray() && !value.IsObject()) return value;
    Value result = value.IsArray() ? Value::Array() : Value::Object();
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (value.IsArray()) {
            result.Append(Substitute(value.At(i), arguments));
        } else {
            // Keys must remain texts, so they are only spliced. If two keys splice to the same
            // name, the later value replaces the earlier.
            result.Set(Splice(value.Keys()[i], arguments), Substitute(value.At(i), arguments));
        }
    }
    return result;
}

Value ApplyParameters(const Value& document, const Value& arguments) {
    // A copy of the defaults that the arguments then overwrite. Without "params" it is null, so
    // that any argument is unknown and, with no arguments, the document comes back unchanged.
    Value parameters = document["params"];
    for (std::size_t i = 0; i < arguments.Keys().size(); ++i) {
        const std::string& name = arguments.Keys()[i];
        if (!parameters.Find(name)) throw Error("unknown parameter \"" + name + '"');
        parameters.Set(name, arguments.At(i));
    }
    if (parameters.IsNull()) return document;
    Value result = Substitute(document, parameters);
    result.Remove("params");
    return result;
}

}  // namespace engine

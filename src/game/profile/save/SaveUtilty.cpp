/*
 * Turns arrays into single texts in the settings store and back. The typed setters format each
 * value and join the pieces, and the typed getters split the text and parse each piece. Both
 * directions end in the `GetStringArray` and `SetStringArray` overloads that take a separator, the
 * only functions here that touch the store. A vector is kept as an array of three floats.
 */
#include "game/profile/save/SaveUtilty.h"

#include <optional>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"

namespace game::SaveUtilty {
namespace {

// The loop takes each value as a `T` rather than by reference, which also suits
// `std::vector<bool>`, whose elements are proxies.
template <class T, class Format>
bool SetArray(const std::string& key, const std::vector<T>& values, Format format) {
    std::vector<std::string> pieces;
    for (const T value : values) pieces.push_back(format(value));
    return SetStringArray(key, '|', pieces);
}

template <class T, class Parse>
std::vector<T> GetArray(const std::string& key, T fallback, int size, Parse parse) {
    std::vector<T> values;
    for (const std::string& piece : GetStringArray(key, '|')) {
        const std::optional<T> value = parse(piece);
        // One bad piece discards the whole array: "3|x|5" gives the fallback copies, not 3 and 5,
        // so no value can slip to another index.
        if (!value) return std::vector<T>(size, fallback);
        values.push_back(*value);
    }
    return values.empty() ? std::vector<T>(size, fallback) : values;
}

// Case and surrounding blanks are ignored, so the "True" and "False" that `SetBoolArray` writes
// are accepted. Any other word, digits included, fails the parse.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = engine::ToLower(engine::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace

bool SetIntArray(const std::string& key, const std::vector<int>& values) {
    return SetArray(key, values, [](int value) { return engine::ToText(value); });
}

std::vector<int> GetIntArray(const std::string& key, int fallback, int size) {
    return GetArray(key, fallback, size, engine::ParseInt);
}

bool SetFloatArray(const std::string& key, const std::vector<float>& values) {
    return SetArray(key, values, [](float value) { return engine::ToText(value); });
}

std::vector<float> GetFloatArray(const std::string& key, float fallback, int size) {
    return GetArray(key, fallback, size, engine::ParseFloat);
}

bool SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    return SetArray(key, values, [](bool value) { return value ? "True" : "False"; });
}

std::vector<bool> GetBoolArray(const std::string& key, bool fallback, int size) {
    return GetArray(key, fallback, size, ParseBool);
}

bool SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    return SetStringArray(key, '\n', values);
}

// The separator is not escaped, so a piece that contains it comes back as several.
bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& values) {
    if (values.empty()) return false;
    engine::SettingsStore::Get().SetString(key, engine::Join(values, {&separator, 1}));
    return true;
}

std::vector<std::string> GetStringArray(const std::string& key, const std::string& fallback, int size) {
    return GetStringArray(key, '\n', fallback, size);
}

// `size` matters only when the key is absent; stored text gives as many pieces as it splits into.
std::vector<std::string> GetStringArray(const std::string& key, char separator, const std::string& fallback, int size) {
    const engine::SettingsStore& store = engine::SettingsStore::Get();
    if (!store.Has(key)) return std::vector<std::string>(size, fallback);
    return engine::Split(store.GetString(key), separator);
}

bool SetVector3(const std::string& key, engine::Vec3 value) {
    return SetFloatArray(key, {value.x, value.y, value.z});
}

// An absent or broken array reads as empty and so gives the zero vector; floats after the third
// are ignored.
engine::Vec3 GetVector3(const std::string& key) {
    const std::vector<float> values = GetFloatArray(key);
    return values.size() < 3 ? engine::kZero : engine::Vec3(values[0], values[1], values[2]);
}

}  // namespace game::SaveUtilty

/*
 * Turns resource paths into shared sprites, kept in one library for the whole process. The first
 * `Load` builds that library, which reads the borders and the resting list once; later calls look
 * in its map before they touch the disk. `ReadField` goes through `Load` and turns a missing file
 * into an Error.
 */
#include "engine/render/images/Sprite.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/images/Picture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Borders = std::map<std::string, Vec4>;

// Keys are put in lower case because `Load` looks them up that way. Without the document there are
// no borders.
Borders ReadBorders() {
    const Value document = Resources::ReadJson(Resources::kDocument, "sprites/borders").value_or(Value::Object());
    Borders borders;
    for (std::size_t i = 0; i < document.Size(); ++i) {
        borders[ToLower(document.Keys()[i])] = ReadAs<Vec4>(document.At(i));
    }
    return borders;
}

/// The starts of the paths of sprites that rest.
std::vector<std::string> ReadResting() {
    const Value document = Resources::ReadJson(Resources::kDocument, "sprites/resting").value_or(Value::Array());
    std::vector<std::string> starts;
    for (std::size_t i = 0; i < document.Size(); ++i) starts.push_back(ToLower(document.At(i).AsText()));
    return starts;
}

struct Library {
    std::mutex mutex;
    Borders borders = ReadBorders();
    std::vector<std::string> resting = ReadResting();
    std::map<std::string, SpriteRef> byPath;
};

// The language builds a local static once, even when several threads arrive together, so the mutex
// inside it is needed only for the map.
Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

// The name is taken from `file` before the move empties it, which holds because `m_name` is
// declared before `m_file`.
Sprite::Sprite(std::string path, std::filesystem::path file, glm::vec2 size, glm::vec4 border, bool rests)
    : m_path(std::move(path)),
      m_name(file.stem()),
      m_file(std::move(file)),
      m_size(size),
      m_border(border),
      m_rests(rests) {}

SpriteRef Sprite::Load(std::string_view path) {
    Library& library = TheLibrary();
    const std::string key = ToLower(path);
    const std::scoped_lock lock(library.mutex);
    if (const auto found = library.byPath.find(key); found != library.byPath.end()) return found->second;

    const std::optional<std::string> file = Resources::Locate(Resources::kSprite, path);
    // A miss is not remembered, so the next call for this path looks for the file again.
    if (!file) return nullptr;
    const auto border = library.borders.find(key);
    // A plain text prefix: an entry "shop/a" also covers "shop/ab".
    const bool rests =
        std::ranges::any_of(library.resting, [&](const std::string& start) { return key.starts_with(start); });
    const auto sprite = std::make_shared<const Sprite>(
        key, *file, Picture::ReadSize(*file), border == library.borders.end() ? Vec4(0) : border->second, rests);
    return library.byPath[key] = sprite;
}

void ReadField(const Value& json, SpriteRef& field, const FieldContext&) {
    // Cleared first, so that null, "" or a failed load leaves no old sprite behind.
    field = nullptr;
    if (json.IsNull() || json.AsText().empty()) return;
    field = Sprite::Load(json.AsText());
    if (!field) throw Error("missing " + Resources::Describe(Resources::kSprite, json.AsText()));
}

}  // namespace engine

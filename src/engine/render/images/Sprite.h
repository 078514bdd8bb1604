#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Value;
struct FieldContext;

/// A named picture under assets/sprites. Only its size is read up front; the pixels are decoded by
/// whoever draws it, so a game without a window never pays for them.
class Sprite {
public:
    /// The sprite at a resource path such as "ui/panel", or none when there is no such file.
    /// Sprites are cached for the life of the process: one path always gives the same object.
    static std::shared_ptr<const Sprite> Load(std::string_view path);

    Sprite(std::string path, std::filesystem::path file, glm::vec2 size, glm::vec4 border, bool rests = false);

    /// The resource path, in lower case.
    const std::string& Path() const { return m_path; }
    /// The last element of the path, spelt as the file is.
    const std::string& Name() const { return m_name; }
    const std::filesystem::path& File() const { return m_file; }
    /// Width and height in pixels.
    glm::vec2 Size() const { return m_size; }
    /// Nine-slice borders in pixels: left, bottom, right, top. All zero for a plain picture.
    glm::vec4 Border() const { return m_border; }
    /// Shown seldom and alone, as an offer's picture is: whoever draws it need not keep its pixels while no scene
    /// shows it. Those are the sprites whose paths start with an entry of sprites/resting.json.
    bool Rests() const { return m_rests; }

private:
    std::string m_path;
    std::string m_name;
    std::filesystem::path m_file;
    glm::vec2 m_size;
    glm::vec4 m_border;
    bool m_rests;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// A sprite's path; null or "" for none.
void ReadField(const Value& json, SpriteRef& field, const FieldContext&);

}  // namespace engine

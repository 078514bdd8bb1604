#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// The shaders assets/shaders/<name>.vert and .frag, linked. Both get view.glsl and the given defines put in front,
/// and may `#include "file"`. Samplers are tied to their `Unit` by name.
class Program {
public:
    /// Throws Error with the compiler's message when a shader is missing or faulty.
    explicit Program(std::string_view name, std::initializer_list<std::string_view> defines = {});

    void Use() const;

    /// The program must be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, std::span<const glm::vec4> values) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    Object m_object{Object::Kind::Program};
};

}  // namespace engine::gl

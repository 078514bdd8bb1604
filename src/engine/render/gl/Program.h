#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// The shaders assets/shaders/<name>.vert and .frag, linked. Both get view.glsl and the given defines put in front,
/// and may `#include "file"`. Samplers are tied to their `Unit` by name. They are compiled at the first `Use`, so that
/// the launch waits only for those that its first screens draw with; the preload uses the others.
class Program {
public:
    explicit Program(std::string_view name, std::initializer_list<std::string_view> defines = {});

    /// Throws Error with the compiler's message, the first time, when a shader is missing or faulty.
    void Use() const;
    /// The id of the program last put in use, as the driver has it.
    static unsigned InUse();

    /// The program must be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, std::span<const glm::vec4> values) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    unsigned Id() const { return m_object->Id(); }

    std::string m_name;
    std::string m_prelude;
    mutable std::optional<Object> m_object;
};

}  // namespace engine::gl

/*
 * Builds shader programs on demand and binds them. The constructor only stores the name and the
 * text to put in front; the first `Use` reads and expands the sources, compiles both stages, links
 * them and assigns the samplers, and later calls just bind. `programInUse` is shared by all
 * programs and changes only in `Use`, so a direct `glUseProgram` elsewhere would make `InUse`
 * wrong.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"

namespace engine::gl {
namespace {

constexpr ResourceKind kVertexShader{"shaders", ".vert"};
constexpr ResourceKind kFragmentShader{"shaders", ".frag"};
constexpr ResourceKind kShaderPiece{"shaders", ".glsl"};

// A shader may declare just some of these: a name it lacks has the location -1, which
// `glUniform1i` ignores.
constexpr std::pair<const char*, Unit> kSamplers[] = {{"picture", Unit::Picture},
                                                      {"detail", Unit::Detail},
                                                      {"sceneryShadows", Unit::SceneryShadows},
                                                      {"movingShadows", Unit::MovingShadows},
                                                      {"noise", Unit::Noise}};

std::string ReadSource(const ResourceKind& kind, std::string_view name) {
    constexpr std::string_view kInclude = "#include \"";
    const std::optional<std::string> text = Resources::Read(kind, name);
    if (!text) throw Error("missing " + Resources::Describe(kind, name));

    std::string source = "#line 1\n";
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        ++number;
        if (line.starts_with(kInclude)) {
            // The extension is cut off because the resource kind adds it again: in `#include
            // "fog.glsl"` the name starts at 10 and the dot is at 13, which leaves the three
            // letters `fog`.
            const std::string piece = line.substr(kInclude.size(), line.find('.') - kInclude.size());
            source += fmt::format("{}#line {}\n", ReadSource(kShaderPiece, piece), number + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

void Compile(GLuint program, GLenum stage, const std::string& prelude, const ResourceKind& kind,
             std::string_view name) {
    const std::string source = prelude + ReadSource(kind, name);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts for as long as the program holds it.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw Error(fmt::format("{}: {}", Resources::Describe(kind, name), message));
}

// Stages that compile alone can still fail here, for instance when the fragment shader reads an
// input that the vertex shader does not write.
void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[2048] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    throw Error(fmt::format("shaders/{}: {}", name, message));
}

/// Mirrors the driver's current program, which is costly to ask for.
unsigned programInUse = 0;

}  // namespace

// The version must be the first line of the source. The defines follow it, ahead of view.glsl, so
// that this can test them too; an empty one is skipped.
Program::Program(std::string_view name, std::initializer_list<std::string_view> defines)
    : m_name(name), m_prelude("#version 300 es\n") {
    for (std::string_view define : defines) {
        if (!define.empty()) m_prelude += fmt::format("#define {}\n", define);
    }
}

unsigned Program::InUse() {
    return programInUse;
}

void Program::Use() const {
    if (m_object) {
        programInUse = Id();
        return glUseProgram(Id());
    }

    const std::string prelude = m_prelude + ReadSource(kShaderPiece, "view");
    // Stays local until it is linked: if a step throws, `m_object` is still empty and the next
    // `Use` starts over.
    Object program(Object::Kind::Program);
    Compile(program.Id(), GL_VERTEX_SHADER, prelude, kVertexShader, m_name);
    Compile(program.Id(), GL_FRAGMENT_SHADER, prelude, kFragmentShader, m_name);
    Link(program.Id(), m_name);
    m_object = std::move(program);

    programInUse = Id();
    glUseProgram(Id());
    // `glUniform1i` acts on the program in use, hence after `glUseProgram`. The program keeps the
    // values, so once is enough.
    for (const auto& [sampler, unit] : kSamplers) {
        glUniform1i(glGetUniformLocation(Id(), sampler), static_cast<int>(unit));
    }
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(Id(), uniform), value);
}

void Program::Set(const char* uniform, glm::vec4 value) const {
    Set(uniform, std::span(&value, 1));
}

// There must be at least one value, since `front()` is read.
void Program::Set(const char* uniform, std::span<const glm::vec4> values) const {
    glUniform4fv(glGetUniformLocation(Id(), uniform), values.size(), &values.front().x);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(Id(), uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace engine::gl

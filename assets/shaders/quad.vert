// Particles, lines, decals and the interface. Colours are premultiplied: alpha 0 adds light.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uv;  // xy: the picture; zw: the detail picture
layout(location = 2) in vec4 color;

uniform mat4 toClip;

out vec4 shade;
out vec4 texel;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = color;
    texel = uv;
}

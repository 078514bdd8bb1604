#include "mesh.glsl"

uniform vec4 uvTransform;  // Scale, then offset.
uniform float cover;       // 1 hides what is behind; 0 adds to it.

out vec4 shade;
out vec2 texel;

void main() {
    vec3 point, facing;
    place(point, facing);
    gl_Position = viewProjection * vec4(point, 1.0);
    shade = vec4(toDisplay(color.rgb * color.rgb * tint.rgb + glow.rgb), cover) * tint.a;
    texel = uv * uvTransform.xy + uvTransform.zw;
}

// Softens stair-stepped edges where multisampling is too slow: finds the edge's direction from four
// neighbours and blurs along it. With MARKED it only touches what lit.frag has marked with alpha 0.
in vec2 texel;
out vec4 pixel;

uniform sampler2D picture;
uniform vec4 pixelSize;

vec4 near(vec2 offset) {
    return texture(picture, texel + offset * pixelSize.xy);
}

void main() {
    const vec3 brightness = vec3(0.3, 0.55, 0.15);
    vec4 a = near(vec2(0.5, 0.5)), b = near(vec2(-0.5, -0.5)), c = near(vec2(0.5, -0.5)), d = near(vec2(-0.5, 0.5));
#ifdef MARKED
    if (a.a + b.a + c.a + d.a > 3.9) discard;
#endif
    float rising = dot(a.rgb - b.rgb, brightness);
    float falling = dot(c.rgb - d.rgb, brightness);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    vec2 reach = along / (min(size.x, size.y) * 2.0 + max(size.x, size.y) * 0.3 + 0.012);
    reach *= 0.5 * smoothstep(0.015, 0.06, max(size.x, size.y));
    pixel = vec4(0.5 * (near(reach).rgb + near(-reach).rgb), 1.0);
}

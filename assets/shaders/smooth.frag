// Softens stair-stepped edges where multisampling is too slow: finds the edge's direction from four
// neighbours and blurs along it.
in vec2 texel;
out vec4 pixel;

uniform sampler2D picture;
uniform vec4 pixelSize;

float brightness(vec2 offset) {
    return dot(texture(picture, texel + offset * pixelSize.xy).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
    float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    vec2 reach = along / (min(size.x, size.y) * 2.0 + max(size.x, size.y) * 0.3 + 0.012);
    reach *= 0.5 * smoothstep(0.015, 0.06, max(size.x, size.y)) * pixelSize.xy;
    pixel = 0.5 * (texture(picture, texel + reach) + texture(picture, texel - reach));
}

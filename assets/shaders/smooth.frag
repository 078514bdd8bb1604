// Softens stair-stepped edges where multisampling is too slow: finds the edge's direction and blurs along it.
// With MARKED it only touches what lit.frag has marked with alpha 0.
in vec2 texel;
out vec4 pixel;

uniform sampler2D picture;
uniform vec4 pixelSize;

vec4 near(vec2 offset) {
    return texture(picture, texel + offset * pixelSize.xy);
}

void main() {
    // Pixels are shaded four at a time. Each reads the mean round its outer corner, and the derivatives compare them.
    vec2 outwards = 2.0 * fract(gl_FragCoord.xy * 0.5) - 1.0;
    vec4 corner = near(outwards);
    float brightness = dot(corner.rgb, vec3(0.3, 0.55, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
#ifdef MARKED
    if (corner.a - fwidth(corner.a) > 0.9) discard;
#endif
    vec2 size = abs(along);
    vec2 reach = along / (min(size.x, size.y) * 2.0 + max(size.x, size.y) * 0.3 + 0.012);
    reach *= 0.5 * smoothstep(0.015, 0.06, max(size.x, size.y));
    pixel = vec4(0.5 * (near(reach).rgb + near(-reach).rgb), 1.0);
}

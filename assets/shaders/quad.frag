in vec4 shade;
in vec4 texel;
out vec4 pixel;

uniform sampler2D picture;
#ifdef DETAIL
uniform sampler2D detail;
#endif

void main() {
#ifdef COVERAGE
    pixel = texture(picture, texel.xy);
#else
    pixel = texture(picture, texel.xy, -0.45);  // The bias keeps slightly shrunk pictures crisp.
#endif
#ifdef DETAIL
    pixel *= texture(detail, texel.zw);
#endif
#ifdef GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11)));
#endif
    pixel *= shade;
}

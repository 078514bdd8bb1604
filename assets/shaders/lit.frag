in vec4 inShade;      // a: fog
in vec4 sunGain;      // a: the grain's first coordinate
in vec4 shadowPoint;  // w: the grain's second coordinate
out vec4 pixel;

uniform sampler2DShadow sceneryShadows;
#ifdef STATIC
uniform sampler2DShadow movingShadows;  // Read only with MOVING: elsewhere no figure's shadow falls.
uniform sampler2D noise;
#endif

float sunlit(sampler2DShadow map) {
#ifndef SOFTWARE
    vec3 a = vec3(0.9, 0.4, 0.0) * groundLight.w;
    vec3 b = vec3(-a.y, a.x, 0.0);
    vec3 point = shadowPoint.xyz;
    return 0.25 * (texture(map, point + a) + texture(map, point - a) + texture(map, point + b) +
                   texture(map, point - b));
#else
    return texture(map, shadowPoint.xyz);
#endif
}

void main() {
#ifdef STATIC
#ifdef MOVING
    float moving = sunlit(movingShadows);
#else
    const float moving = 1.0;
#endif
    // Figures also dim the sky light a little, which grounds them where the sun does not reach.
    vec3 color = inShade.rgb * (0.88 + 0.12 * moving) + sunGain.rgb * (sunlit(sceneryShadows) * moving);
    color *= 1.0 + (texture(noise, vec2(sunGain.a, shadowPoint.w)).g - 0.5) * skyLight.w;
#else
    vec3 color = inShade.rgb + sunGain.rgb * sunlit(sceneryShadows);
#endif
    float depth = clamp(inShade.a, 0.0, 1.0);
    pixel = vec4(mix(color, fogColor.rgb, depth * (2.0 - depth) * fogColor.a), 1.0);
#if defined(SOFTWARE) && !defined(STATIC)
    pixel.a = 0.0;  // A mark for smooth.frag.
#endif
}

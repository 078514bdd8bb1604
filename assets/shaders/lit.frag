in vec3 inShade;
in vec3 sunGain;
in vec3 shadowPoint;
in float fog;
out vec4 pixel;

uniform sampler2DShadow sceneryShadows;
#ifdef STATIC
in vec2 grainPoint;
uniform sampler2DShadow movingShadows;
uniform sampler2D noise;
#endif

float sunlit(sampler2DShadow map) {
#ifndef SOFTWARE
    vec3 a = vec3(0.9, 0.4, 0.0) * groundLight.w;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(map, shadowPoint + a) + texture(map, shadowPoint - a) +
                   texture(map, shadowPoint + b) + texture(map, shadowPoint - b));
#else
    return texture(map, shadowPoint);
#endif
}

void main() {
#ifdef STATIC
    float moving = sunlit(movingShadows);
    // Figures also dim the sky light a little, which grounds them where the sun does not reach.
    vec3 color = inShade * (0.88 + 0.12 * moving) + sunGain * (sunlit(sceneryShadows) * moving);
    color *= 1.0 + (texture(noise, grainPoint).g - 0.5) * skyLight.w;
#else
    vec3 color = inShade + sunGain * sunlit(sceneryShadows);
#endif
    float depth = clamp(fog, 0.0, 1.0);
    pixel = vec4(mix(color, fogColor.rgb, depth * (2.0 - depth) * fogColor.a), 1.0);
#if defined(SOFTWARE) && !defined(STATIC)
    pixel.a = 0.0;  // A mark for smooth.frag.
#endif
}

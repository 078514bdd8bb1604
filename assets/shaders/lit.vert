// Lights each vertex twice, in sun and in shade, all the way to display colours. That leaves the
// fragment shader only the choice between the two, which is what keeps software rendering quick. The outputs are
// packed four to a vector, since the software renderer sets up each vector of each triangle on one thread.
#include "mesh.glsl"

out vec4 inShade;      // a: fog
out vec4 sunGain;      // a: the grain's first coordinate
out vec4 shadowPoint;  // w: the grain's second coordinate

// Leaves mid-tones alone and rolls highlights off towards white.
vec3 tone(vec3 light) {
    const float knee = 0.55;
    light *= eye.w;
    vec3 over = max(light - knee, 0.0);
    return toDisplay(min(light, knee) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee))));
}

void main() {
    vec3 point, facing;
    place(point, facing);
    gl_Position = viewProjection * vec4(point, 1.0);

    vec3 albedo = color.rgb * color.rgb;
    float towardsSun = dot(facing, toSun.xyz);
    // The sky is brighter on the sun's side, so that shaded faces still differ from each other.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) * (1.0 + 0.22 * towardsSun);
    ambient += lamp.rgb * lamp.rgb * 4.0;
    vec3 direct = sunLight.rgb * sqrt(max(towardsSun, 0.0)) * (0.45 + 0.55 * max(towardsSun, 0.0));

#ifdef STATIC
    vec3 shade = albedo * ambient;
    vec3 sun = albedo * direct;
    vec3 axis = abs(facing);
    vec2 grainPoint = 0.24 * (axis.y > 0.6 ? point.xz : axis.x > axis.z ? point.zy : point.xy);
#else
    vec2 grainPoint = vec2(0.0);
    albedo *= tint.rgb;
    vec3 toEye = normalize(eye.xyz - point);
    float towardsEye = max(dot(facing, toEye), 0.0);
    float edge = 1.0 - towardsEye;
    float rim = edge * edge * edge * (0.6 + 0.4 * facing.y) * sunLight.w;
    float gloss = pow(max(dot(facing, normalize(toEye + toSun.xyz)), 0.0), 20.0);
    // A fill from the camera keeps faces readable with the sun behind them.
    vec3 shade = albedo * (ambient + glow.a * 0.16 * towardsEye);
    shade += glow.a * rim * (skyLight.rgb + 0.3 * sunLight.rgb + 0.25) * (albedo + 0.12);
    shade += glow.rgb * (0.5 + edge);
    vec3 sun = (albedo + glow.a * 0.07 * gloss) * direct;
#endif

    shade = mix(albedo * 1.7 / eye.w, shade, color.a);
    vec3 toned = tone(shade);
    float fog = (gl_Position.w * fogRamp.x + fogRamp.y) * (0.4 + 0.6 * color.a);
    inShade = vec4(toned, fog);
    sunGain = vec4(tone(shade + sun * color.a) - toned, grainPoint.x);
    shadowPoint = vec4((worldToShadow * vec4(point + facing * toSun.w * 1.5, 1.0)).xyz, grainPoint.y);
}

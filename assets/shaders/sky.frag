in vec3 ray;
out vec4 pixel;

// All are display colours.
uniform vec4 zenith;   // a: how far the clouds have drifted
uniform vec4 horizon;  // a: brightness of the stars
uniform vec4 sunGlow;  // a: brightness of the disc
uniform vec4 cloud;    // a: share of the sky that is covered
uniform sampler2D noise;

void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float low = 1.0 - height;
    low *= low;
    low *= low;
    vec3 color = mix(zenith.rgb, horizon.rgb, low);

    vec3 cell = direction * 170.0;
    vec3 chance = fract(floor(cell) * vec3(0.1031, 0.1130, 0.0973));
    chance += dot(chance, chance.yzx + 33.33);
    vec3 offset = fract(cell) - 0.5;
    float star = max(fract((chance.x + chance.y) * chance.z) * 70.0 - 69.0, 0.0);
    color += star * max(1.0 - dot(offset, offset) * 6.0, 0.0) * (1.0 - low) * horizon.a;

    float nearSun = max(dot(direction, toSun.xyz), 0.0);
    float wide = nearSun * nearSun;
    wide *= wide * wide;
    float halo = 0.004 / (1.004 - nearSun);
    color += sunGlow.rgb * (0.2 * wide + 0.55 * halo) + clamp((nearSun - 0.99972) * 12000.0, 0.0, 1.0) * sunGlow.a;

    // Red is the clouds' thickness, blue how much light reaches them.
    vec4 puff = texture(noise, direction.xz / (height + 0.22) * 0.17 + vec2(zenith.a, 0.0));
    float covered = smoothstep(0.0, 0.24, puff.r - 0.78 + cloud.a * 0.72) * min(height * 9.0, 0.92);
    vec3 cloudColor = mix(mix(cloud.rgb, zenith.rgb, 0.38) * 0.92, cloud.rgb, puff.b) + sunGlow.rgb * 0.2 * wide;
    color = mix(color, cloudColor, covered);

    float haze = max(1.0 - height * 11.0, 0.0);
    pixel = vec4(mix(color, fogColor.rgb, haze * haze), 1.0);
}

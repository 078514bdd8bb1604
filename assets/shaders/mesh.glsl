// Vertex inputs of every mesh shader, and the three ways of placing a vertex: STATIC (already in the
// world), SKINNED (by bones) or by the rows of an instance's matrix.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;  // Square root of the linear colour. Alpha 0 is self-lit.
layout(location = 3) in vec4 lamp;    // Square root of a quarter of the light from point lights.
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 glow;  // a: how much rim light and gloss
layout(location = 9) in vec4 row0;
layout(location = 10) in vec4 row1;
layout(location = 11) in vec4 row2;

#ifdef SKINNED
uniform vec4 bones[3 * 72];  // Three matrix rows for each.
#endif

void place(out vec3 worldPosition, out vec3 worldNormal) {
#ifdef STATIC
    worldPosition = position;
    worldNormal = normal;
#else
#ifdef SKINNED
    ivec4 at = ivec4(joints) * 3;
    vec4 x = mat4(bones[at.x], bones[at.y], bones[at.z], bones[at.w]) * weights;
    vec4 y = mat4(bones[at.x + 1], bones[at.y + 1], bones[at.z + 1], bones[at.w + 1]) * weights;
    vec4 z = mat4(bones[at.x + 2], bones[at.y + 2], bones[at.z + 2], bones[at.w + 2]) * weights;
#else
    vec4 x = row0, y = row1, z = row2;
#endif
    vec4 point = vec4(position, 1.0);
    worldPosition = vec3(dot(x, point), dot(y, point), dot(z, point));
    worldNormal = normalize(vec3(dot(x.xyz, normal), dot(y.xyz, normal), dot(z.xyz, normal)));
#endif
}

vec3 toDisplay(vec3 light) {
    return pow(light, vec3(1.0 / 2.2));
}

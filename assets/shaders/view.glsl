// Put in front of every shader: what one camera sees by. Mirrors ViewBlock in render/gl/Painter.cpp.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;  // To shadow map coordinates, 0..1.
    vec4 eye;            // w: exposure
    vec4 toSun;          // w: size of a shadow texel in metres
    vec4 sunLight;       // Linear. w: strength of the rim light
    vec4 skyLight;       // Linear. w: strength of the surface grain
    vec4 groundLight;    // Linear. w: size of a shadow texel in map coordinates
    vec4 fogColor;      // Display colour. a: the most that fog may cover
    vec4 fogRamp;        // Fog grows with depth * x + y.
};

in vec4 shade;
in vec2 texel;
out vec4 pixel;

uniform sampler2D picture;

void main() {
    pixel = texture(picture, texel) * shade;
}

// One triangle over the whole view, at the far plane.
uniform vec4 rays[3];  // The view's forward, and its right and up at the screen's edges.

out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = rays[0].xyz + rays[1].xyz * corner.x + rays[2].xyz * corner.y;
}

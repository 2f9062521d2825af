// Where a surface lies and no more, worked out as surface.vert works it out.
layout(location = 0) in vec3 a_position;

uniform mat4 u_view_projection;
uniform mat4 u_model;

void main() {
    vec4 position = u_model * vec4(a_position, 1.0);
    gl_Position = u_view_projection * position;
}

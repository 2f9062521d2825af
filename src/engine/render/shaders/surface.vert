layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec4 a_tangent;

uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform vec4 u_color;

out vec3 v_position;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_normal;
out vec4 v_tangent;

void main() {
    vec4 position = u_model * vec4(a_position, 1.0);
    v_position = position.xyz;
    v_uv = a_uv;
    v_color = a_color * u_color;
    v_normal = normalize(u_normal_matrix * a_normal);
    v_tangent = vec4(normalize(mat3(u_model) * a_tangent.xyz), a_tangent.w);
    gl_Position = u_view_projection * position;
}

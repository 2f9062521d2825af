layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec4 a_tangent;

uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform vec4 u_color;
uniform vec3 u_eye;
uniform vec4 u_constants[CONSTANTS];

flat out vec4 v_constants[CARRIED];
out vec3 v_position;  // from the eye
out vec2 v_uv;
out vec4 v_color;
out vec3 v_normal;
#if RELIEF
out vec4 v_tangent;
#endif

#if LIGHTS && !OPENINGS_BY_PIXEL
uniform mat4 u_light_opening[LIGHTS];  // the four planes around the portal that the light came through, from the eye
out vec4 v_opening[LIGHTS];
#endif
#if SHADOWS
uniform mat4 u_light_shadow[SHADOWS];
out vec4 v_shadow[SHADOWS];
const float shadow_offset = 0.13;
#endif

void main() {
    vec4 position = u_model * vec4(a_position, 1.0);
    v_position = position.xyz - u_eye;
    v_uv = a_uv;
    v_color = a_color * u_color;
    v_normal = normalize(u_normal_matrix * a_normal);
#if RELIEF
    v_tangent = vec4(normalize(mat3(u_model) * a_tangent.xyz), a_tangent.w);
#endif
    gl_Position = u_view_projection * position;

    for (int i = 0; i < CARRIED; ++i) v_constants[i] = u_constants[i];
#if LIGHTS && !OPENINGS_BY_PIXEL
    for (int i = 0; i < LIGHTS; ++i) v_opening[i] = vec4(v_position, 1.0) * u_light_opening[i];
#endif
#if SHADOWS
    position.xyz += v_normal * shadow_offset;
    for (int i = 0; i < SHADOWS; ++i) v_shadow[i] = u_light_shadow[i] * position;
#endif
}

// A software rasteriser runs both sides of every branch, so what varies is chosen at compile time:
//   LIGHTS       lamps that reach the surface; 0 draws it unlit
//   SHADOWS      how many of them, from the first on, look up their shadow map
//   SOFT_SHADOWS four look-ups in place of one
//   RELIEF       normal map and gloss
//   HOLES        cut-out and dissolve, which cost the early depth test
// Pictures are stored with a gamma of 2, which a multiplication undoes.

in vec3 v_position;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_normal;
in vec4 v_tangent;

uniform sampler2D u_albedo;
uniform sampler2D u_normal_map;
uniform highp sampler2DArrayShadow u_shadow_maps;

uniform vec3 u_eye;
uniform vec3 u_ambient;
uniform vec2 u_eye_light;  // strength, 1 / reach²
uniform vec3 u_emission;
uniform vec2 u_gloss;  // strength, tightness
uniform float u_highlight;
uniform vec2 u_holes;  // alpha below which to cut, amount dissolved
uniform vec3 u_fog_color;
uniform vec2 u_fog;  // amount = distance * x + y
uniform float u_exposure;

out vec4 o_color;

#if LIGHTS
uniform vec4 u_light_position[LIGHTS];  // w: 1 / range²
uniform vec4 u_light_color[LIGHTS];     // w: layer of the shadow map
uniform vec4 u_light_cone[LIGHTS];      // amount = dot(xyz, direction to the light) + w
uniform mat4 u_light_opening[LIGHTS];   // the four planes around the portal that the light came through
uniform mat4 u_light_shadow[LIGHTS];

const float falloff = 0.05;
const float bounce = 0.085;  // stands in for the light that the room throws back
const float shadow_offset = 0.13;
const float shadow_depth = 0.9;
const vec3 highlight_color = vec3(0.075, 0.066, 0.045);

float shadow(int i, vec3 position) {
    vec4 clip = u_light_shadow[i] * vec4(position, 1.0);
    vec3 point = clip.xyz / max(clip.w, 0.001);
    float inside = clamp((1.0 - max(abs(point.x), abs(point.y))) * 4.0, 0.0, 1.0) * step(0.001, clip.w);
    point = point * 0.5 + 0.5;
    vec4 at = vec4(point.xy, u_light_color[i].w, point.z);
#if SOFT_SHADOWS
    const vec4 a = vec4(0.0017, 0.0007, 0.0, 0.0);
    const vec4 b = vec4(-0.0007, 0.0017, 0.0, 0.0);
    float lit = 0.25 * (texture(u_shadow_maps, at + a) + texture(u_shadow_maps, at - a) +
                        texture(u_shadow_maps, at + b) + texture(u_shadow_maps, at - b));
#else
    float lit = texture(u_shadow_maps, at);
#endif
    return 1.0 - (1.0 - lit) * inside * shadow_depth;
}

vec3 surface_normal() {
#if RELIEF
    vec3 bump = texture(u_normal_map, v_uv).xyz * 2.0 - 1.0;
    vec3 up = cross(v_normal, v_tangent.xyz) * v_tangent.w;
    return normalize(v_tangent.xyz * bump.x + up * bump.y + v_normal * bump.z);
#else
    return v_normal;
#endif
}

vec3 shade(vec3 albedo, vec3 view, float distance) {
    vec3 normal = surface_normal();
    float facing = dot(normal, view);
    vec3 mirrored = 2.0 * facing * normal - view;
    facing = clamp(facing, 0.0, 1.0);

    // Ambient light favours what is near and faces the eye, which keeps shapes readable in the dark.
    float nearness = 1.0 / (1.0 + distance * distance * u_eye_light.y);
    vec3 diffuse = u_ambient * (0.55 + 0.15 * normal.y + u_eye_light.x * nearness * (0.25 + 0.75 * facing));
    diffuse += highlight_color * (u_highlight * nearness * (2.0 - 1.4 * facing));
    vec3 specular = vec3(0.0);

    for (int i = 0; i < LIGHTS; ++i) {
        vec3 to_light = u_light_position[i].xyz - v_position;
        float squared = dot(to_light, to_light) + 0.0001;
        to_light *= inversesqrt(squared);
        float reach = max(1.0 - squared * u_light_position[i].w, 0.0);
        vec4 edges = vec4(v_position, 1.0) * u_light_opening[i];
        float opening = clamp(min(min(edges.x, edges.y), min(edges.z, edges.w)), 0.0, 1.0);
        vec3 light = u_light_color[i].rgb * (reach * reach * opening / (1.0 + squared * falloff));

        float incidence = dot(normal, to_light);
        float cone = clamp(dot(u_light_cone[i].xyz, to_light) + u_light_cone[i].w, 0.0, 1.0);
        float direct = max(incidence, 0.0) * cone * cone;
        if (i < SHADOWS) direct *= shadow(i, v_position + v_normal * shadow_offset);
        diffuse += light * (direct + bounce * clamp(incidence + 1.0, 0.0, 1.0));
#if RELIEF
        float spread = 1.0 + (1.0 - dot(mirrored, to_light)) * u_gloss.y;
        specular += light * (direct / (spread * spread));
#endif
    }
    // Dirt is dark and dull, so the albedo serves as a gloss map.
    return albedo * diffuse + specular * (u_gloss.x * min(0.25 + albedo.g * 2.5, 1.0));
}
#endif

#if HOLES
const vec3 ember = vec3(3.0, 0.7, 0.15);

// Cuts the holes, and returns the glow of a dissolving edge.
vec3 cut_holes(float alpha) {
    vec3 waves = abs(fract(v_position * 1.3 + abs(fract(v_position.yzx * 2.1) - 0.5)) - 0.5);
    float left = (waves.x + waves.y + waves.z) * 0.6 + 0.1 - u_holes.y;
    if (alpha < u_holes.x || left < 0.0) discard;
    return ember * max(1.0 - left * 12.0, 0.0);
}
#endif

void main() {
    vec4 base = texture(u_albedo, v_uv);
    base = vec4(base.rgb * base.rgb, base.a) * v_color;
    vec3 view = u_eye - v_position;
    float squared = dot(view, view);
    float inverse = inversesqrt(squared);
    float distance = squared * inverse;

#if LIGHTS
    vec3 color = shade(base.rgb, view * inverse, distance) + u_emission;
#else
    vec3 color = base.rgb * u_ambient + u_emission;
#endif
#if HOLES
    color += cut_holes(base.a);
#endif

    color = max(color * u_exposure, 0.000001);
    color *= inversesqrt(color * (color * 0.8 + 0.7));  // tone curve and gamma in one
    o_color = vec4(mix(color, u_fog_color, clamp(distance * u_fog.x + u_fog.y, 0.0, 1.0)), base.a);
}

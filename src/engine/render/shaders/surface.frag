// A software rasteriser runs both sides of every branch, so what varies is chosen at compile time:
//   LIGHTS       lamps that reach the surface; 0 draws it unlit
//   SHADOWS      how many of them, from the first on, look up their shadow map
//   SOFT_SHADOWS four look-ups in place of one
//   RELIEF       normal map and gloss
//   HOLES        cut-out and dissolve, which cost the early depth test
//   OPENINGS_BY_PIXEL  where the light came in is found for each pixel rather than brought by the vertices, which
//                costs the rasteriser's threads less than it saves the main one on meshes of many small triangles
//   CONSTANTS    the length of u_constants, and CARRIED how much of it the vertices bring
// Pictures are stored with a gamma of 2, which a multiplication undoes.

in vec3 v_position;  // from the eye
in vec2 v_uv;
in vec4 v_color;
in vec3 v_normal;
#if RELIEF
in vec4 v_tangent;
#endif

uniform sampler2D u_albedo;
uniform sampler2D u_normal_map;
uniform highp sampler2DArrayShadow u_shadow_maps;

uniform vec3 u_eye;
uniform vec2 u_holes;  // alpha below which to cut, amount dissolved

// A software rasteriser reads a flat input several times faster than a uniform, so for large triangles the first
// CARRIED of these come by way of the vertices.
uniform vec4 u_constants[CONSTANTS];
flat in vec4 v_constants[CARRIED];

vec4 constant(int i) {
    return i < CARRIED ? v_constants[min(i, CARRIED - 1)] : u_constants[i];
}

#define light_position(i) constant(3 * (i))   // from the eye; w: 1 / range²
#define light_color(i) constant(3 * (i) + 1)  // w: layer of the shadow map
#define light_cone(i) constant(3 * (i) + 2)   // amount = dot(xyz, direction to the light) + w
#define ambient constant(3 * LIGHTS).rgb
#define exposure constant(3 * LIGHTS).w
#define emission constant(3 * LIGHTS + 1).rgb
#define highlight constant(3 * LIGHTS + 1).w
#define gloss constant(3 * LIGHTS + 2).xy      // strength, tightness
#define eye_light constant(3 * LIGHTS + 2).zw  // strength, 1 / reach²
#define fog_color constant(3 * LIGHTS + 3).rgb
#define fog constant(3 * LIGHTS + 4).xy  // amount = distance * x + y

out vec4 o_color;

#if LIGHTS
#if OPENINGS_BY_PIXEL
uniform mat4 u_light_opening[LIGHTS];  // the four planes around the portal that the light came through, from the eye
#define opening_edges(i) (vec4(v_position, 1.0) * u_light_opening[i])
#else
in vec4 v_opening[LIGHTS];
#define opening_edges(i) v_opening[i]
#endif

const float falloff = 0.05;
const float bounce = 0.085;  // stands in for the light that the room throws back
const float bounce_spread = 0.33;  // it reaches all round a wide cone, but not far beyond a narrow one
const float shadow_depth = 0.9;
const vec3 highlight_color = vec3(0.075, 0.066, 0.045);

#if SHADOWS
in vec4 v_shadow[SHADOWS];

float shadow(int i) {
    vec4 clip = v_shadow[i];
    vec3 point = clip.xyz * (1.0 / max(clip.w, 0.001));  // one division for three
    float inside = clamp((1.0 - max(abs(point.x), abs(point.y))) * 4.0, 0.0, 1.0) * step(0.001, clip.w);
    point = point * 0.5 + 0.5;
    vec4 at = vec4(point.xy, light_color(i).w, point.z);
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
#endif

vec3 surface_normal() {
#if RELIEF
    vec3 bump = texture(u_normal_map, v_uv).xyz * 2.0 - 1.0;
    vec3 up = cross(v_normal, v_tangent.xyz) * v_tangent.w;
    return normalize(v_tangent.xyz * bump.x + up * bump.y + v_normal * bump.z);
#else
    return v_normal;
#endif
}

void add_light(int i, vec3 normal, vec3 mirrored, inout vec3 diffuse, inout vec3 specular) {
    vec3 to_light = light_position(i).xyz - v_position;
    float squared = dot(to_light, to_light) + 0.0001;
    to_light *= inversesqrt(squared);
    float reach = max(1.0 - squared * light_position(i).w, 0.0);
    vec4 edges = opening_edges(i);
    float opening = clamp(min(min(edges.x, edges.y), min(edges.z, edges.w)), 0.0, 1.0);
    float strength = reach * reach * opening;

    float incidence = dot(normal, to_light);
    float aim = dot(light_cone(i).xyz, to_light) + light_cone(i).w;
    float cone = clamp(aim, 0.0, 1.0);
    float direct = max(incidence, 0.0) * cone * cone;
#if SHADOWS
    if (i < SHADOWS) direct *= shadow(min(i, SHADOWS - 1));
#endif
    float lit = direct + bounce * clamp(min(incidence, aim * bounce_spread) + 1.0, 0.0, 1.0);
    // Divisions are dear on a software rasteriser, and the colour is scaled once for each sum: the falloff and the
    // spread of the highlight share one division, and the colour multiplies a single number.
#if RELIEF
    float spread = 1.0 + (1.0 - dot(mirrored, to_light)) * gloss.y;
    spread *= spread;
    strength /= (1.0 + squared * falloff) * spread;
    diffuse += light_color(i).rgb * (strength * spread * lit);
    specular += light_color(i).rgb * (strength * direct);
#else
    diffuse += light_color(i).rgb * (strength * lit / (1.0 + squared * falloff));
#endif
}

vec3 shade(vec3 albedo, vec3 view, float distance) {
    vec3 normal = surface_normal();
    float facing = dot(normal, view);
    vec3 mirrored = 2.0 * facing * normal - view;
    facing = clamp(facing, 0.0, 1.0);

    // Ambient light favours what is near and faces the eye, which keeps shapes readable in the dark.
    float nearness = 1.0 / (1.0 + distance * distance * eye_light.y);
    vec3 diffuse = ambient * (0.55 + 0.15 * normal.y + eye_light.x * nearness * (0.25 + 0.75 * facing));
    diffuse += highlight_color * (highlight * nearness * (2.0 - 1.4 * facing));
    vec3 specular = vec3(0.0);

#define ADD_LIGHT(i) add_light(i, normal, mirrored, diffuse, specular);
    EACH_LIGHT(ADD_LIGHT)

    // Dirt is dark and dull, so the albedo serves as a gloss map.
    return albedo * diffuse + specular * (gloss.x * min(0.25 + albedo.g * 2.5, 1.0));
}
#endif

#if HOLES
const vec3 ember = vec3(3.0, 0.7, 0.15);

// Cuts the holes, and returns the glow of a dissolving edge.
vec3 cut_holes(float alpha) {
    vec3 point = v_position + u_eye;
    vec3 waves = abs(fract(point * 1.3 + abs(fract(point.yzx * 2.1) - 0.5)) - 0.5);
    float left = (waves.x + waves.y + waves.z) * 0.6 + 0.1 - u_holes.y;
    if (alpha < u_holes.x || left < 0.0) discard;
    return ember * max(1.0 - left * 12.0, 0.0);
}
#endif

void main() {
    vec4 base = texture(u_albedo, v_uv);
    base = vec4(base.rgb * base.rgb, base.a) * v_color;
    vec3 view = -v_position;
    float squared = dot(view, view);
    float inverse = inversesqrt(squared);
    float distance = squared * inverse;

#if LIGHTS
    vec3 color = shade(base.rgb, view * inverse, distance) + emission;
#else
    vec3 color = base.rgb * ambient + emission;
#endif
#if HOLES
    color += cut_holes(base.a);
#endif

    color = max(color * exposure, 0.000001);
    color *= inversesqrt(color * (color * 0.8 + 0.7));  // tone curve and gamma in one
    o_color = vec4(mix(color, fog_color, clamp(distance * fog.x + fog.y, 0.0, 1.0)), base.a);
}

// Gathers, at low resolution, all that is soft: the bloom, the blurred picture and the lamps' light on the fog.
in vec2 v_uv;

uniform sampler2D u_scene;
uniform highp sampler2D u_depth;
uniform vec2 u_texel;
uniform float u_bloom;
uniform float u_blur;

uniform vec3 u_eye;
uniform mat3 u_rays;         // from a point in clip space to its ray, one unit deep
uniform vec2 u_depth_scale;  // 1 / depth = stored value * x + y
uniform float u_farthest;    // where the fog is whole
uniform int u_lamps;         // how many of the lamps' arrays are filled
uniform vec4 u_light_position[LIGHTS];
uniform vec4 u_light_color[LIGHTS];
uniform vec4 u_light_cone[LIGHTS];
uniform vec4 u_room_min[LIGHTS];
uniform vec4 u_room_max[LIGHTS];

out vec4 o_color;

const float bloom_threshold = 0.45;
const float lamp_size = 0.35;
const int haze_steps = 4;

// The light that one lamp scatters into the ray, inside the lamp's own room. Samples crowd where it is brightest.
// `inverse_ray` is 1 / `ray`, which all the lamps share.
float haze(int i, vec3 ray, vec3 inverse_ray, float depth, float jitter) {
    vec3 a = (u_room_min[i].xyz - u_eye) * inverse_ray;
    vec3 b = (u_room_max[i].xyz - u_eye) * inverse_ray;
    vec3 enter = min(a, b);
    vec3 leave = max(a, b);
    float near = max(max(enter.x, enter.y), max(enter.z, 0.0));
    float far = max(near, min(min(leave.x, leave.y), min(leave.z, depth)));

    vec3 lamp = u_light_position[i].xyz - u_eye;
    float closest = dot(lamp, ray);
    vec3 across = lamp - ray * closest;
    float gap = dot(across, across) + lamp_size;
    vec2 ends = vec2(near, far) - closest;
    ends *= inversesqrt(gap + ends * ends);

    // From a sample, the lamp lies along across * cosine / root - ray * sine, at root / cosine: the cone needs only
    // the two dot products that all the samples share.
    float root = sqrt(gap);
    float cone_across = dot(u_light_cone[i].xyz, across) / root;
    float cone_along = dot(u_light_cone[i].xyz, ray);
    float sum = 0.0;
    for (int k = 0; k < haze_steps; ++k) {
        float sine = mix(ends.x, ends.y, (float(k) + jitter) / float(haze_steps));
        float cosine = sqrt(max(1.0 - sine * sine, 0.000001));
        float distance = root / cosine;
        float cone = clamp(cosine * cone_across - sine * cone_along + u_light_cone[i].w, 0.0, 1.0);
        float reach = max(1.0 - distance * distance * u_light_position[i].w, 0.0);
        sum += cone * cone * reach * distance;
    }
    return sum * (ends.y - ends.x) / (gap * float(haze_steps));
}

void main() {
    vec3 scene = 0.25 * (texture(u_scene, v_uv + u_texel).rgb + texture(u_scene, v_uv - u_texel).rgb +
                         texture(u_scene, v_uv + vec2(u_texel.x, -u_texel.y)).rgb +
                         texture(u_scene, v_uv - vec2(u_texel.x, -u_texel.y)).rgb);
    scene *= scene;
    vec3 glow = scene * u_blur + max(scene - bloom_threshold, 0.0) * u_bloom;

    vec3 ray = u_rays * vec3(v_uv * 2.0 - 1.0, 1.0);
    // Nothing is drawn past the fog's end, where the haze stops too.
    float depth = min(length(ray) / (texture(u_depth, v_uv).r * u_depth_scale.x + u_depth_scale.y), u_farthest);
    ray = normalize(ray) + 0.000001;
    float jitter = 0.125 + fract(floor(gl_FragCoord.x) * 0.5 + floor(gl_FragCoord.y) * 0.25);
    // A loop that the driver unrolls for each lamp takes several times as long to compile, at the menu's first
    // picture, and is no faster on a quarter of the pixels.
    vec3 inverse_ray = 1.0 / ray;
    for (int i = 0; i < min(u_lamps, LIGHTS); ++i)
        glow += u_light_color[i].rgb * haze(i, ray, inverse_ray, depth, jitter);

    o_color = vec4(sqrt(glow), 1.0);
}

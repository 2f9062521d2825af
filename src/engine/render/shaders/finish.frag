// Every image effect in one pass. BENT, CHROMATIC, LOOKUP and NIGHT_VISION are compiled in; the rest cost next to
// nothing and are switched off by neutral values.
in vec2 v_uv;

uniform sampler2D u_scene;   // read filtered only where the lens bends the picture; the target is the same size
uniform sampler2D u_fringe;  // the same picture, always filtered, for the fringes beside each pixel
uniform sampler2D u_glow;
uniform highp sampler3D u_lookup;
uniform vec2 u_lookup_fit;  // scale and offset onto the centres of the table's cells
uniform float u_distortion;
uniform float u_chromatic;
uniform float u_blur;
uniform vec2 u_filter;  // contrast, saturation
uniform float u_vignette;
uniform float u_noise;
uniform float u_phosphor;
uniform float u_time;

out vec4 o_color;

const vec3 luma = vec3(0.3, 0.59, 0.11);
const float dither = 2.0 / 255.0;

float noise(vec2 point) {
    vec3 p = fract(point.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z) - 0.5;
}

void main() {
    vec2 offset = v_uv - 0.5;
    float edge = dot(offset, offset) * 2.0;  // 1 in the corners
#if BENT
    offset *= 1.0 - u_distortion * 0.4 * (1.0 - edge);
    vec2 uv = offset + 0.5;
    vec3 color = texture(u_scene, uv).rgb;
#else
    // Each pixel's own texel, fetched without the sampler's arithmetic.
    vec2 uv = v_uv;
    vec3 color = texelFetch(u_scene, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#if CHROMATIC
    vec2 fringe = offset * (edge * u_chromatic);
    color.r = texture(u_fringe, uv - fringe).r;
    color.b = texture(u_fringe, uv + fringe).b;
#endif
    vec3 glow = texture(u_glow, uv).rgb;
    color = sqrt(color * color * (1.0 - u_blur) + glow * glow);

    color = mix(vec3(dot(color, luma)), color, u_filter.y);
    color = clamp(mix(color, color * color * (3.0 - 2.0 * color), u_filter.x), 0.0, 1.0);
#if LOOKUP
    color = texture(u_lookup, color * u_lookup_fit.x + u_lookup_fit.y).rgb;
#endif

    float grain = noise(gl_FragCoord.xy + u_time * vec2(317.0, 211.0));
#if NIGHT_VISION
    float level = dot(color, luma);
    color = mix(color, vec3(0.42, 1.0, 0.45) * level + vec3(0.5, 0.0, 0.4) * level * level * level, u_phosphor);
    float line = abs(fract(v_uv.y * 135.0) - 0.5) - 0.25;
    float band = max(0.04 - abs(fract(v_uv.y * 0.6 + u_time * 0.2) - 0.5), 0.0);
    color += (color + 0.08) * (u_noise * (grain * 0.4 + line * 0.25 + band * 3.0));
#endif
    o_color = vec4(color * max(1.0 - u_vignette * edge * (0.5 + 0.5 * edge), 0.0) + grain * dither, 1.0);
}

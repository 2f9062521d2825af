// A nine-texel Gaussian along one axis, in five filtered look-ups.
in vec2 v_uv;

uniform sampler2D u_image;
uniform vec2 u_step;

out vec4 o_color;

vec3 pair(float offset) {
    return texture(u_image, v_uv + u_step * offset).rgb + texture(u_image, v_uv - u_step * offset).rgb;
}

void main() {
    o_color = vec4(texture(u_image, v_uv).rgb * 0.227 + pair(1.385) * 0.3162 + pair(3.231) * 0.0703, 1.0);
}

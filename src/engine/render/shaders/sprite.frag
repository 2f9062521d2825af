in vec2 v_uv;
in vec4 v_color;  // premultiplied; with an alpha of 0 it adds light

uniform sampler2D u_image;

out vec4 o_color;

void main() {
    const float sharpen = -0.5;
    vec4 texel = texture(u_image, v_uv, sharpen);
    o_color = vec4(texel.rgb, 1.0) * texel.a * v_color;
}

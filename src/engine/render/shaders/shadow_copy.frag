// Gives a shadow map the depths of another, texel for texel.
uniform highp sampler2DArray u_maps;
uniform int u_layer;

void main() {
    gl_FragDepth = texelFetch(u_maps, ivec3(gl_FragCoord.xy, u_layer), 0).r;
}

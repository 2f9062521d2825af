// Goes before every shader.
precision highp float;
precision highp sampler2D;

// Drivers leave a long loop rolled, and a software rasteriser then fetches each uniform once for every pixel.
#define IF_LIGHT(i, step) if (i < LIGHTS) { step(min(i, LIGHTS - 1)) }
#define EACH_LIGHT(step) \
    IF_LIGHT(0, step) IF_LIGHT(1, step) IF_LIGHT(2, step) IF_LIGHT(3, step) IF_LIGHT(4, step) IF_LIGHT(5, step)

"""Building blocks of the sounds. A signal is a float array at RATE; times are in seconds.

Filters work on the whole buffer as if it were a ring, so a filtered loop stays seamless.
"""

import numpy as np
from scipy import signal

RATE = 32000
random = np.random.RandomState()  # seeded from each file's name before its recipe runs


def count(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def duration(x):
    return len(x) / RATE


def vary(value, spread=0.1):
    return value * random.uniform(1 - spread, 1 + spread)


def unit(x):
    return x / (np.abs(x).max() + 1e-12)


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def shaped(x, *levels):
    return x * curve(duration(x), *levels)


def decay(seconds, attack=0.001):
    """Rises, then falls by 60 dB."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def _filtered(x, b, a):
    response = signal.freqz(b, a, np.fft.rfftfreq(len(x), 1 / RATE), fs=RATE)[1]
    return np.fft.irfft(np.fft.rfft(x) * response, len(x))


def band(x, low, high):
    return _filtered(x, *signal.butter(2, [low, min(high, RATE * 0.47)], "bandpass", fs=RATE))


def resonate(x, frequencies, sharpness):
    return unit(sum(_filtered(x, *signal.iirpeak(f, sharpness, fs=RATE)) for f in frequencies))


def noise(seconds, low=20, high=15000):
    return unit(band(random.randn(count(seconds)), low, high))


def wander(seconds, speed):
    """A smooth random course within -1..1 that ends where it began."""
    spectrum = np.fft.rfft(random.randn(count(seconds)))
    spectrum[0] = 0
    spectrum[max(2, int(speed * seconds)) :] = 0
    return unit(np.fft.irfft(spectrum, count(seconds)))


def cycles(frequency, seconds):
    return np.cumsum(np.broadcast_to(frequency, count(seconds))) / RATE


def sine(frequency, seconds):
    return np.sin(2 * np.pi * cycles(frequency, seconds))


def saw(frequency, seconds):
    phase = cycles(frequency, seconds) % 1
    step = np.asarray(frequency) / RATE
    # Rounding the jump over one sample on either side keeps aliases out.
    after = np.maximum(1 - phase / step, 0)
    before = np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def pulses(rate, seconds):
    return np.diff(np.floor(cycles(rate, seconds) + 0.5), prepend=0)


def drive(x, amount):
    return np.tanh(unit(x) * amount)


def mix(*layers):
    """Sums signals of any length; a layer may be (start time, signal)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(count(start) + len(x) for start, x in timed))
    for start, x in timed:
        out[count(start) : count(start) + len(x)] += x
    return out


def scatter(seconds, amount, make):
    return mix(*[(random.uniform(0, seconds), make() * random.uniform(0.3, 1)) for _ in range(amount)])


def fold(x, seconds):
    """Makes a loop by laying whatever overhangs back over the start."""
    size = count(seconds)
    return np.pad(x, (0, -len(x) % size)).reshape(-1, size).sum(axis=0)


def reverb(x, seconds=0.6, wet=0.2):
    room = band(random.randn(count(seconds)), 90, 3500) * decay(seconds, 0.015)
    return mix(x, wet * signal.fftconvolve(x, room / np.linalg.norm(room)))


def burst(seconds, low, high, attack=0.001):
    return unit(noise(seconds, low, high) * decay(seconds, attack))


def thump(frequency, seconds):
    return sine(frequency * (1 + decay(seconds) ** 2), seconds) * decay(seconds, 0.002)


def ring(frequency, seconds, ratios):
    """A struck body: damped modes, of which the higher die sooner."""
    modes = []
    for ratio in ratios:
        if frequency * ratio < RATE * 0.45:
            length = seconds / ratio**0.5
            tone = sine(vary(frequency * ratio, 0.02), length) * decay(length, 0.0005)
            modes.append(vary(1, 0.4) * tone / ratio**0.5)
    return unit(mix(*modes))


def wood(frequency, seconds=0.2):
    body = ring(vary(frequency), seconds, (1, 1.5, 2.2, 3.1, 4.4, 6.3))
    return unit(mix(body, 0.7 * burst(seconds / 3, frequency, frequency * 12)))


def metal(frequency, seconds=0.6):
    ratios = (1, 1.47, 2.09, 2.76, 3.4, 4.1, 5.4, 6.9, 8.9, 11.3, 13.7)
    return unit(mix(ring(vary(frequency, 0.06), seconds, ratios), 0.5 * burst(0.04, 800, 9000)))


def glass(frequency, seconds=0.25):
    return ring(vary(frequency, 0.35), seconds, (1, 1.58, 2.32, 3.3))


def click(frequency=2200):
    return unit(mix(metal(frequency, 0.045), burst(0.015, frequency / 3, 12000)))


def latch(frequency=1400, gap=0.06):
    return mix(0.6 * click(frequency * 1.3), (gap, click(frequency)), (gap, 0.5 * wood(frequency / 4, 0.08)))


def grit(seconds, density, low, high):
    size = count(seconds)
    grains = (random.rand(size) < density / RATE) * random.randn(size)
    return unit(band(grains, low, high))


def rustle(seconds, low=500, high=4500):
    cloth = noise(seconds, low, high) * (0.3 + np.abs(wander(seconds, 25)))
    return unit(shaped(cloth + 0.4 * grit(seconds, 250, low, high), 0, 1, 0.6, 0.3, 0))


def friction(seconds, frequencies):
    rough = noise(seconds, 50, 6000) * (1 + 0.7 * wander(seconds, 45))
    return resonate(rough + grit(seconds, 200, 100, 5000), frequencies, 5)


def scrape(seconds, frequencies):
    return shaped(friction(seconds, frequencies), 0, 1, 0.8, 0.9, 0.6, 0)


def creak(seconds, rates, frequencies, sharpness=22):
    """Stick and slip: a train of jerks at a gliding rate rings the body."""
    rate = curve(seconds, *[vary(r, 0.2) for r in rates]) * (1 + 0.1 * wander(seconds, 14))
    jerks = pulses(rate, seconds) * (1 + 0.6 * wander(seconds, 20))
    return shaped(resonate(jerks, [vary(f) for f in frequencies], sharpness), 0, 1, 0.7, 1, 0.6, 0)


def whoosh(seconds, frequency):
    low = shaped(noise(seconds, frequency / 3, frequency), 0, 0.5, 1, 0.7, 0.2, 0)
    return unit(low + shaped(noise(seconds, frequency, frequency * 3), 0, 0, 0.7, 0.1, 0, 0))


def bubble(frequency):
    return sine(vary(frequency, 0.4) * curve(0.11, 1, 1.9), 0.11) * decay(0.11, 0.003)


def splash(seconds):
    return mix(burst(seconds, 500, 7000, 0.02), 0.35 * scatter(seconds * 0.7, 16, lambda: bubble(900)))


def beep(frequency, seconds):
    return shaped(drive(sine(frequency, seconds), 1.8), 0, *[1] * 12, 0)


def hum(frequency, seconds):
    return unit(band(saw(frequency, seconds), frequency * 0.8, frequency * 7))

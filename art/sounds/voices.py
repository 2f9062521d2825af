"""Throats: a buzzing source and breath, shaped by the resonances of a vowel."""

from dataclasses import dataclass
from functools import partial

from sounds import synth as s
from sounds.catalogue import add, sound

AH, UH, OH, EH = (760, 1200, 2600), (580, 1120, 2450), (470, 830, 2500), (560, 1750, 2550)


@dataclass(frozen=True)
class Throat:
    pitch: float
    size: float  # scales the vowels' resonances
    rasp: float

    def _tract(self, source, vowel):
        formants = zip((*vowel, 3400), (6, 9, 13, 14), (1, 0.65, 0.3, 0.15))
        return sum(level * s.resonate(source, [f * self.size], q) for f, q, level in formants)

    def cry(self, seconds, melody, vowel, closing=UH, strain=1.5):
        seconds = s.vary(seconds, 0.15)
        pitch = self.pitch * s.curve(seconds, *[s.vary(step, 0.07) for step in melody])
        pitch *= 1 + 0.03 * s.wander(seconds, 12) + 0.12 * self.rasp * s.wander(seconds, 150)
        folds = s.saw(pitch, seconds) * (1 + self.rasp * s.sine(pitch / 2, seconds))
        folds *= 1 + self.rasp * s.wander(seconds, 70)
        air = s.noise(seconds, 300, 6000) * s.curve(seconds, 1.4, 0.4, 0.4, 0.6, 1.8)
        source = s.shaped(folds, 0.4, 1, 1, 0.8, 0.1) + air * (0.4 + self.rasp)
        blend = s.curve(seconds, 0, 0.1, 1)
        voiced = self._tract(source, vowel) * (1 - blend) + self._tract(source, closing) * blend
        return s.shaped(s.drive(voiced, strain), 0, 1, 1, 0.9, 0.85, 0.7, 0.5, 0.2, 0)

    def breath(self, seconds):
        half = s.vary(seconds) / 2
        inward = s.shaped(self._tract(s.noise(half, 500, 7000), EH), 0, 0.2, 0.45, 0.4, 0)
        outward = s.shaped(self._tract(s.noise(half, 200, 5000), AH), 0, 1, 0.7, 0.3, 0.1, 0)
        return s.mix(inward, (half + 0.04, outward))

    def panting(self, period, breaths=4):
        layers = [(index * period, self.breath(period * 0.85)) for index in range(breaths)]
        return s.fold(s.mix(*layers), period * breaths)

    def death(self):
        return s.mix(
            self.cry(1.3, (2, 2.6, 2.3, 1.6, 0.8), AH, OH, 3), (1.35, 0.3 * self.cry(0.7, (0.7, 0.5, 0.35), UH))
        )


def _add_player_voice(who, throat):
    cry = throat.cry
    add(f"voice/{who}_jump", "A short grunt: jump, vault.", partial(cry, 0.2, (1.2, 1.35, 1), UH), 3, peak=-6)
    add(f"voice/{who}_effort", "Straining up a wall.", partial(cry, 0.6, (1, 1.3, 1.35, 0.9), EH), peak=-6)
    add(f"voice/{who}_hurt", "Hit.", partial(cry, 0.45, (1.6, 2.1, 1.7, 1.1), AH, UH, 2.5), 3)
    add(
        f"voice/{who}_scream",
        "The scream in the chair.",
        lambda: s.reverb(cry(1.4, (1.6, 2.6, 2.8, 2.6, 1.6), AH, EH, 3), 1.2),
    )
    add(f"voice/{who}_death", "Death.", throat.death)
    add(f"voice/{who}_breath", "One breath, in and out.", partial(throat.breath, 1), 3, peak=-10)


_add_player_voice("male", Throat(118, 1, 0.3))
_add_player_voice("female", Throat(225, 1.17, 0.16))
BRUTE = Throat(62, 0.72, 0.8)


@sound("enemy/growl", 4)
def growl():
    """Muttering on patrol."""
    return s.reverb(BRUTE.cry(1.6, (0.8, 1.1, 0.9, 1.2, 0.6), OH, UH, 2), 1)


@sound("enemy/roar", 3)
def roar():
    """It has seen a player."""
    melody = (1.2, 2.2, 2.3, 1.9, 1)
    return s.reverb(s.mix(BRUTE.cry(1.7, melody, AH, OH, 5), BRUTE.cry(1.5, (0.7, 1, 0.6), OH)), 1.3)


@sound("enemy/laugh", 2)
def laugh():
    """A slow laugh."""
    barks = [(0.27 * i, BRUTE.cry(0.24, (1.9 - 0.15 * i, 1.5 - 0.15 * i), AH) * 0.85**i) for i in range(5)]
    return s.reverb(s.mix(*barks), 1.1)


add("enemy/attack", "The grunt before a blow.", partial(BRUTE.cry, 0.55, (1.4, 2.2, 1.2), AH, UH, 4), 3)
add("enemy/hurt", "Shot or struck.", partial(BRUTE.cry, 0.5, (2.4, 1.9, 1.1), EH, UH, 3), 3)
add("enemy/stunned", "Going down.", partial(BRUTE.cry, 2.4, (2.4, 1.7, 1.2, 0.9, 0.5), AH, OH, 3))
add("enemy/breathing", "Heavy breath.", partial(BRUTE.panting, 2, 2), loop=True, peak=-7)

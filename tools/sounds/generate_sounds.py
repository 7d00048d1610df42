#!/usr/bin/env python3
"""Synthesises the game's sound effects and songs into content/sounds/.

Every sound is made here from simple waveforms, so the files are the game's own. The output is
deterministic (each sound seeds its own generator with its name) and committed; run this again
after changing a recipe:

    python3 tools/sounds/generate_sounds.py

Effects are 22050 Hz, songs and song layers 11025 Hz; all are 8-bit mono WAV files, which
keeps them small.
"""
import math
import random
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "content" / "sounds"
EFFECT_RATE = 22050
SONG_RATE = 11025


# ---- waveforms and notes ----

def note_hz(semitone):
    """The frequency of a semitone counted from A4 (440 Hz)."""
    return 440.0 * 2.0 ** (semitone / 12.0)


def wave_value(kind, phase, rng):
    phase %= 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * phase)
    if kind == "square":
        return 1.0 if phase < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if phase < 0.25 else -1.0
    if kind == "triangle":
        return 4 * phase - 1 if phase < 0.5 else 3 - 4 * phase
    if kind == "saw":
        return 2 * phase - 1
    if kind == "noise":
        return rng.uniform(-1, 1)
    raise ValueError(kind)


def tone(samples, rate, start, length, hz, kind="square", volume=0.3, attack=0.005, release=0.05,
         slide=0.0, vibrato=0.0, rng=None):
    """Adds one note to `samples`: `slide` moves the pitch by that many semitones over the note."""
    rng = rng or random.Random(0)
    first = int(start * rate)
    count = int(length * rate)
    phase = 0.0
    held = 0.0
    for i in range(count):
        at = first + i
        if at >= len(samples):
            break
        t = i / rate
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (length - t) / release) if release > 0 else 1.0
        frequency = hz * 2.0 ** (slide * t / length / 12.0)
        if vibrato:
            frequency *= 1 + 0.01 * math.sin(2 * math.pi * vibrato * t)
        phase += frequency / rate
        if kind == "noise":
            # Noise changes value at the note's frequency, which gives it a pitch.
            if int(phase) != int(phase - frequency / rate):
                held = rng.uniform(-1, 1)
            value = held
        else:
            value = wave_value(kind, phase, rng)
        samples[at] += value * volume * max(0.0, env)


def write(path, samples, rate):
    path.parent.mkdir(parents=True, exist_ok=True)
    peak = max(1.0, max((abs(s) for s in samples), default=0.0))
    data = bytes(int(max(0, min(255, round(128 + 127 * s / peak)))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(data)


def buffer(seconds, rate):
    return [0.0] * int(seconds * rate)


# ---- effects ----

def effect(name, seconds, notes, kind="square", volume=0.35, **extra):
    """An effect of notes (start, length, semitone[, slide]) on one waveform."""
    rng = random.Random(name)
    samples = buffer(seconds, EFFECT_RATE)
    for n in notes:
        start, length, semitone = n[:3]
        slide = n[3] if len(n) > 3 else 0.0
        tone(samples, EFFECT_RATE, start, length, note_hz(semitone), kind, volume, slide=slide, rng=rng, **extra)
    write(ROOT / "effects" / f"{name}.wav", samples, EFFECT_RATE)


def noise_burst(name, seconds, pitch, slide=0.0, volume=0.4, release=None):
    rng = random.Random(name)
    samples = buffer(seconds, EFFECT_RATE)
    tone(samples, EFFECT_RATE, 0, seconds, note_hz(pitch), "noise", volume, attack=0.002,
         release=release or seconds * 0.8, slide=slide, rng=rng)
    write(ROOT / "effects" / f"{name}.wav", samples, EFFECT_RATE)


def arpeggio(start, step, semitones, length=None):
    return [(start + i * step, length or step * 1.5, s) for i, s in enumerate(semitones)]


def make_effects():
    # Menus.
    effect("menuBlip", 0.06, [(0, 0.06, 12)], "pulse", 0.25)
    effect("negative", 0.25, [(0, 0.1, -5), (0.1, 0.15, -9)], "square", 0.3)
    effect("volumeSet", 0.1, [(0, 0.1, 7)], "sine", 0.4)
    effect("newUnlock", 0.6, arpeggio(0, 0.08, [0, 4, 7, 12, 16, 19], 0.3), "triangle", 0.3)
    # Backpack and items.
    effect("pickup", 0.08, [(0, 0.08, 5, 7)], "triangle", 0.4)
    effect("putdown", 0.08, [(0, 0.08, -3, -7)], "triangle", 0.4)
    effect("float", 0.25, [(0, 0.25, 0, 12)], "sine", 0.4)
    noise_burst("thud", 0.15, -20, -12)
    effect("carvingPlay", 0.2, [(0, 0.08, 7), (0.07, 0.13, 14)], "pulse", 0.25)
    effect("transform", 0.4, [(0, 0.4, -5, 24)], "saw", 0.2, vibrato=12)
    effect("wheelSFX", 0.05, [(0, 0.05, 19)], "square", 0.2)
    noise_burst("destroy1", 0.3, -5, -20)
    noise_burst("destroy2", 0.35, -2, -24)
    effect("use1", 0.12, [(0, 0.12, 2, 5)], "square", 0.25)
    effect("use2", 0.12, [(0, 0.12, 4, 3)], "square", 0.25)
    effect("levelUp1", 0.5, arpeggio(0, 0.07, [0, 4, 7, 12], 0.25), "square", 0.22)
    effect("levelUp2", 0.5, arpeggio(0, 0.07, [2, 5, 9, 14], 0.25), "square", 0.22)
    effect("weakHit", 0.1, [(0, 0.1, -12, -5)], "triangle", 0.4)
    effect("gold", 0.25, [(0, 0.07, 19), (0.07, 0.18, 24)], "pulse", 0.25)
    effect("lucky1", 0.5, arpeggio(0, 0.06, [12, 16, 19, 24, 28], 0.2), "sine", 0.35)
    # Battle.
    effect("combat_start", 0.7, [(0, 0.15, -12), (0.15, 0.15, -12), (0.3, 0.4, -5)], "saw", 0.3)
    effect("combat_start_summer", 0.7, [(0, 0.15, 0), (0.15, 0.15, 4), (0.3, 0.4, 7)], "triangle", 0.35)
    effect("combat_start_halloween", 0.8, [(0, 0.2, -12), (0.2, 0.2, -11), (0.4, 0.4, -6)], "saw", 0.3, vibrato=6)
    effect("knw_combat_start_winter", 0.8, arpeggio(0, 0.1, [12, 19, 24, 31], 0.4), "sine", 0.35)
    noise_burst("playerHit", 0.2, -8, -10)
    effect("heal", 0.4, [(0, 0.4, 0, 12)], "sine", 0.35, vibrato=8)
    effect("addShield", 0.2, [(0, 0.2, -5, 5)], "square", 0.25)
    effect("hitShield", 0.15, [(0, 0.15, 10, -8)], "square", 0.25)
    effect("dodge", 0.18, [(0, 0.18, 12, -12)], "sine", 0.35)
    effect("statusEffectGood", 0.3, arpeggio(0, 0.08, [7, 11, 14], 0.15), "triangle", 0.35)
    effect("statusEffectBad", 0.3, arpeggio(0, 0.08, [3, 0, -4], 0.15), "square", 0.25)
    effect("statusEffectSpike", 0.15, [(0, 0.15, 17, -10)], "saw", 0.25)
    effect("energy", 0.15, [(0, 0.15, 7, 7)], "pulse", 0.25)
    noise_burst("generic", 0.12, -10, -6)
    noise_burst("hazard", 0.3, 2, -6)
    effect("blipUp", 0.07, [(0, 0.07, 14, 3)], "pulse", 0.25)
    effect("enemy_die", 0.5, [(0, 0.5, 0, -24)], "square", 0.25)
    effect("player_die", 1.2, [(0, 0.3, -2), (0.3, 0.3, -4), (0.6, 0.6, -9, -3)], "triangle", 0.4)
    # Item sounds: six instruments, four notes each.
    instruments = {"cymbal": ("noise", 20), "flute": ("sine", 12), "guitar": ("pulse", -5), "tpiano": ("triangle", 0),
                   "trumpet": ("saw", 3), "violin": ("saw", 7)}
    for family, (kind, base) in instruments.items():
        for number, step in zip(range(1, 5), (0, 2, 4, 7)):
            name = f"instr_{family}_{number}"
            if kind == "noise":
                noise_burst(name, 0.35, base + step, -4, 0.3)
            else:
                effect(name, 0.35, [(0, 0.35, base + step)], kind, 0.3, vibrato=5 if family == "violin" else 0.0)
    effect("elecActivateItem", 0.25, [(0, 0.25, 5, 12)], "saw", 0.25, vibrato=30)
    # Energy circuit.
    effect("elecActivateComponent", 0.15, [(0, 0.15, 12, 5)], "saw", 0.22, vibrato=30)
    effect("elecHum", 0.4, [(0, 0.4, -17)], "saw", 0.2, vibrato=50)
    effect("elecDissipate", 0.3, [(0, 0.3, 7, -19)], "saw", 0.2)
    noise_burst("overheat", 0.5, 10, 10)
    effect("alreadyOverheated", 0.2, [(0, 0.1, -1), (0.1, 0.1, -1)], "square", 0.25)
    # Dungeon.
    effect("moveHere", 0.1, [(0, 0.1, 9, 3)], "triangle", 0.35)
    effect("cantMoveHere", 0.15, [(0, 0.15, -8)], "square", 0.25)
    noise_burst("footstep", 0.06, -14, -5, 0.3)
    effect("openChest", 0.4, [(0, 0.1, -5), (0.1, 0.3, 7, 5)], "triangle", 0.35)
    effect("miniGameGood", 0.4, arpeggio(0, 0.08, [0, 7, 12], 0.2), "square", 0.22)
    effect("miniGameBad", 0.4, arpeggio(0, 0.1, [0, -3, -7], 0.2), "square", 0.22)
    noise_burst("forge", 0.3, 15, -12)
    effect("research", 0.5, arpeggio(0, 0.1, [0, 5, 9, 12], 0.3), "sine", 0.35)
    # Town.
    noise_burst("buildPath", 0.15, -6, -3)
    effect("blipDown", 0.07, [(0, 0.07, 10, -3)], "pulse", 0.25)
    # Speech: seven voices, each with its five vowels.
    vowels = {"a": 0, "e": 4, "i": 7, "o": -3, "u": -5}
    for voice in range(1, 8):
        for vowel, step in vowels.items():
            effect(f"speech_{voice}_{vowel}", 0.08, [(0, 0.08, -12 + voice * 2 + step)], "pulse", 0.25)


# ---- songs ----

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def scale_note(scale, degree):
    octave, step = divmod(degree, len(scale))
    return scale[step] + 12 * octave


def compose(samples, rate, name, start, bars, tempo, key, scale, parts, chords=None):
    """Writes `bars` bars of four beats from `start`: the parts are "bass", "chords", "melody",
    "drums", each drawn from the song's own generator."""
    rng = random.Random(name)
    beat = 60.0 / tempo
    chords = chords or [0, 5, 3, 4] if scale is MAJOR else chords or [0, 5, 3, 6]
    for bar in range(bars):
        root = chords[bar % len(chords)]
        bar_start = start + bar * 4 * beat
        if "bass" in parts:
            for b in range(4):
                degree = root if b % 2 == 0 else root + 4
                tone(samples, rate, bar_start + b * beat, beat * 0.9, note_hz(key - 24 + scale_note(scale, degree)),
                     "triangle", 0.35, release=0.05, rng=rng)
        if "chords" in parts:
            for degree in (root, root + 2, root + 4):
                tone(samples, rate, bar_start, beat * 3.9, note_hz(key - 12 + scale_note(scale, degree)), "pulse",
                     0.07, attack=0.05, release=0.3, rng=rng)
        if "melody" in parts:
            at = 0.0
            while at < 4:
                length = rng.choice([0.5, 0.5, 1.0, 1.0, 1.5, 2.0])
                length = min(length, 4 - at)
                degree = root + rng.choice([0, 2, 4, 7, 4, 2, 1, 3])
                if rng.random() > 0.15:
                    tone(samples, rate, bar_start + at * beat, length * beat * 0.95,
                         note_hz(key + scale_note(scale, degree)), "square", 0.12, release=0.04, rng=rng)
                at += length
        if "drums" in parts:
            for b in range(8):
                if b % 4 == 0:
                    tone(samples, rate, bar_start + b * beat / 2, 0.12, 60, "sine", 0.5, release=0.1, slide=-12, rng=rng)
                elif b % 4 == 2:
                    tone(samples, rate, bar_start + b * beat / 2, 0.1, 2000, "noise", 0.2, release=0.08, rng=rng)
                else:
                    tone(samples, rate, bar_start + b * beat / 2, 0.03, 6000, "noise", 0.08, release=0.02, rng=rng)


def song(name, tempo, key, scale, parts=("bass", "chords", "melody", "drums"), bars=4, folder="music", chords=None):
    seconds = bars * 4 * 60.0 / tempo
    samples = buffer(seconds, SONG_RATE)
    compose(samples, SONG_RATE, name, 0, bars, tempo, key, scale, parts, chords)
    write(ROOT / folder / f"{name}.wav", samples, SONG_RATE)
    return seconds


def make_songs():
    song("knw_game_title", 96, 0, MAJOR)
    song("knw_game_title_winter", 88, 3, MAJOR, ("bass", "chords", "melody"))
    song("knw_game_title_halloween", 100, -3, MINOR)
    song("knw_game_title_summer", 112, 5, MAJOR)
    song("roaming_1", 90, -2, MINOR, ("bass", "chords", "melody"))
    song("battle", 140, -5, MINOR)
    song("battle2", 150, -4, MINOR, bars=4, chords=[0, 1, 5, 4])
    song("knw_game_combat_bramble", 136, 2, MINOR)
    song("knw_game_combat_swamp", 128, -1, MINOR, chords=[0, 3, 5, 4])
    song("knw_game_combat_cave", 132, -7, MINOR, chords=[0, 6, 5, 4])
    song("knw_game_combat_lava", 146, -6, MINOR, chords=[0, 1, 0, 4])
    song("knw_game_combat_ice", 128, 4, MINOR, chords=[0, 5, 2, 6])
    song("LevelUp", 120, 0, MAJOR, chords=[0, 3, 4, 0])
    song("knw_game_level_up_loop", 110, 0, MAJOR, ("bass", "chords", "melody"), chords=[0, 5, 3, 4])
    song("knw_game_roaming_after_boss", 84, 2, MAJOR, ("bass", "chords", "melody"))
    song("game_over", 70, -3, MINOR, ("bass", "chords"), bars=2, chords=[0, 5])
    song("story_mode_intro", 80, 0, MAJOR, ("chords", "melody"), bars=4)
    song("backpack_get_fanfare", 120, 5, MAJOR, ("bass", "chords", "melody"), bars=2, chords=[0, 4])
    song("knw_game_town_raid", 144, -5, MINOR, chords=[0, 6, 5, 6])
    # The dungeon levels' own songs.
    for level, (tempo, key, scale) in {"the_crypt": (86, -5, MINOR), "the_bramble": (92, 2, MINOR),
                                       "enchanted_swamp": (80, -1, MINOR), "deep_cave": (76, -7, MINOR),
                                       "magma_core": (96, -6, MINOR), "frozen_heart": (84, 4, MAJOR)}.items():
        song(f"level_{level}", tempo, key, scale, ("bass", "chords", "melody"))


def make_town_layers():
    """The town's layered song: each layer has a one-bar intro and a four-bar loop, in step."""
    tempo, key = 100, 0
    for layer, parts in {"drone": ("bass",), "chords": ("chords",), "melody": ("melody",), "drums": ("drums",)}.items():
        song(f"town_{layer}_intro", tempo, key, MAJOR, parts, bars=1, folder="layers", chords=[0])
        song(f"town_{layer}_loop", tempo, key, MAJOR, parts, bars=4, folder="layers", chords=[0, 3, 4, 0])


if __name__ == "__main__":
    make_effects()
    make_songs()
    make_town_layers()

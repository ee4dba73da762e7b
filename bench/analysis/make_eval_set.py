#!/usr/bin/env python3
"""Builds the onset/beat evaluation set: deterministic MIDI songs, rendered with fluidsynth and
encoded to mp3 with lame. For each song NAME it writes NAME.mid, NAME.wav, NAME.mp3 and
NAME.truth.json (note-on times, beat times, whether the song has a steady pulse); then
three_minutes.mp3 and seven_mb.mp3 for the speed and memory measurements.

usage: make_eval_set.py [OUT_DIR]   (default build/release/bench/analysis/eval in this tree)
"""

import json
import os
import struct
import subprocess
import sys

DEFAULT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build",
                           "release", "bench", "analysis", "eval")

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # per quarter note
DRUM_CHANNEL = 9


class Lcg:
    """Our own generator, so a song never changes with the Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state >> 8

    def below(self, n):
        return self.next() % n

    def pick(self, items):
        return items[self.below(len(items))]

    def chance(self, percent):
        return self.below(100) < percent


class Song:
    def __init__(self, tempo):
        self.tempo = tempo
        self.events = []  # (tick, order, bytes); order puts note-offs before note-ons
        self.programs = {}

    def program(self, channel, program):
        self.programs[channel] = program

    def note(self, channel, tick, length, pitch, velocity):
        self.events.append((tick, 1, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((tick + max(1, length), 0, bytes([0x80 | channel, pitch, 0])))

    def seconds(self, tick):
        return tick * 60.0 / (self.tempo * TICKS)

    def note_on_times(self):
        return sorted(self.seconds(t) for t, order, _ in self.events if order == 1)

    def end_tick(self):
        return max(t for t, _, _ in self.events)

    def write(self, path):
        track = bytearray()
        track += varlen(0) + bytes([0xFF, 0x51, 3]) + (60000000 // self.tempo).to_bytes(3, "big")
        for channel, program in sorted(self.programs.items()):
            track += varlen(0) + bytes([0xC0 | channel, program])
        now = 0
        for tick, _, data in sorted(self.events):
            track += varlen(tick - now) + data
            now = tick
        track += varlen(TICKS * 2) + bytes([0xFF, 0x2F, 0])  # let the last notes ring out
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
# Scale degrees; neighbours differ, also from the last back to the first.
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 3], [5, 3, 0, 4], [0, 4, 5, 3]]
# A legato note ends this early: a note struck again with no gap at all is inaudible on a pad.
LEGATO_GAP = TICKS // 8


def chord(key, scale, degree, octave):
    root = [scale[(degree + i) % 7] + 12 * ((degree + i) // 7) for i in (0, 2, 4)]
    return [key + 12 * octave + p for p in root]


def melody(song, rng, channel, start, bars, key, scale, octave, rhythms, velocity, legato):
    """Random walk over the scale with durations (in 16ths) drawn from `rhythms`."""
    tick, end = start, start + bars * 4 * TICKS
    step = 7 * octave + rng.below(7)
    while tick < end:
        length = rng.pick(rhythms) * TICKS // 4
        if tick % TICKS:  # an off-beat note ends on the next beat, so the pulse stays audible
            length = min(length, TICKS - tick % TICKS)
        length = min(length, end - tick)
        step = max(7 * octave - 3, min(7 * octave + 10, step + rng.pick([-2, -1, -1, 1, 1, 2, 0, 3])))
        pitch = key + scale[step % 7] + 12 * (step // 7)
        if not rng.chance(8):  # an occasional rest
            held = length - LEGATO_GAP if legato else length // 2
            song.note(channel, tick, held, pitch, velocity + rng.below(16))
        tick += length


def chords(song, rng, channel, start, bars, key, scale, octave, hits_per_bar, velocity, legato):
    """Legato chords change at every hit: a sustained chord struck again sounds like one."""
    progression = rng.pick(PROGRESSIONS)
    for bar in range(bars):
        step = 4 * TICKS // hits_per_bar
        for hit in range(hits_per_bar):
            degree = progression[(bar * hits_per_bar + hit if legato else bar) % 4]
            notes = chord(key, scale, degree, octave)
            tick = start + bar * 4 * TICKS + hit * step
            held = step - LEGATO_GAP if legato else step // 2
            for pitch in notes:
                song.note(channel, tick, held, pitch, velocity + rng.below(10))


def arpeggio(song, rng, channel, start, bars, key, scale, octave, velocity):
    progression = rng.pick(PROGRESSIONS)
    shape = rng.pick([[0, 1, 2, 1], [0, 1, 2, 3], [0, 2, 1, 2]])
    for bar in range(bars):
        notes = chord(key, scale, progression[bar % 4], octave)
        notes.append(notes[0] + 12)
        for eighth in range(8):
            tick = start + bar * 4 * TICKS + eighth * TICKS // 2
            song.note(channel, tick, TICKS, notes[shape[eighth % 4]], velocity + rng.below(12))


def bass(song, rng, channel, start, bars, key, scale, velocity):
    progression = rng.pick(PROGRESSIONS)
    for bar in range(bars):
        root = key + 24 + scale[progression[bar % 4]]
        for beat in range(4):
            tick = start + bar * 4 * TICKS + beat * TICKS
            song.note(channel, tick, TICKS * 3 // 4, root + (12 if beat == 3 else 0), velocity)
            if rng.chance(30):
                song.note(channel, tick + TICKS // 2, TICKS // 3, root + 7, velocity - 10)


def drums(song, rng, start, bars, velocity):
    kick, snare, hat, crash, tom = 36, 38, 42, 49, 45
    for bar in range(bars):
        base = start + bar * 4 * TICKS
        if bar % 8 == 0:
            song.note(DRUM_CHANNEL, base, TICKS, crash, velocity)
        for eighth in range(8):
            tick = base + eighth * TICKS // 2
            song.note(DRUM_CHANNEL, tick, TICKS // 4, hat, velocity - 25 + rng.below(10))
            if eighth in (0, 4) or (eighth == 5 and rng.chance(40)):
                song.note(DRUM_CHANNEL, tick, TICKS // 4, kick, velocity)
            if eighth in (2, 6):
                song.note(DRUM_CHANNEL, tick, TICKS // 4, snare, velocity - 5)
        if bar % 8 == 7:  # a fill of sixteenths on the last beat
            for sixteenth in range(4):
                tick = base + 3 * TICKS + sixteenth * TICKS // 4
                song.note(DRUM_CHANNEL, tick, TICKS // 8, tom - 2 * sixteenth, velocity - 10)


def bars_for(seconds, tempo):
    return max(4, round(seconds * tempo / 240.0))


def piano(rng):
    song = Song(100)
    song.program(0, 0)
    bars = bars_for(60, song.tempo)
    melody(song, rng, 0, 0, bars, 60, MAJOR, 1, [2, 2, 4, 4, 1, 3], 80, False)
    chords(song, rng, 0, 0, bars, 48, MAJOR, 0, 2, 60, True)
    return song, True


def guitar(rng):
    song = Song(92)
    song.program(0, 25)
    arpeggio(song, rng, 0, 0, bars_for(55, song.tempo), 52, MINOR, 0, 85)
    return song, True


def marimba(rng):
    song = Song(126)
    song.program(0, 12)
    melody(song, rng, 0, 0, bars_for(50, song.tempo), 60, MAJOR, 1, [1, 2, 2, 2, 4], 95, False)
    return song, True


def strings(rng):
    song = Song(84)
    song.program(0, 48)
    bars = bars_for(70, song.tempo)
    melody(song, rng, 0, 0, bars, 60, MINOR, 1, [4, 4, 8, 2, 6], 85, True)
    chords(song, rng, 0, 0, bars, 48, MINOR, 0, 1, 70, True)
    return song, False


def brass(rng):
    song = Song(108)
    song.program(0, 61)
    melody(song, rng, 0, 0, bars_for(60, song.tempo), 55, MAJOR, 1, [2, 2, 4, 4, 3, 1], 90, False)
    return song, True


def synth_lead(rng):
    song = Song(128)
    song.program(0, 81)
    song.program(1, 38)
    bars = bars_for(55, song.tempo)
    melody(song, rng, 0, 0, bars, 60, MINOR, 1, [1, 2, 2, 3, 4], 90, True)
    bass(song, rng, 1, 0, bars, 45, MINOR, 90)
    return song, True


def drum_kit(rng):
    song = Song(118)
    drums(song, rng, 0, bars_for(50, song.tempo), 110)
    return song, True


def band(rng):
    song = Song(114)
    for channel, program in enumerate([0, 33, 29]):
        song.program(channel, program)
    bars = bars_for(80, song.tempo)
    drums(song, rng, 0, bars, 105)
    bass(song, rng, 1, 0, bars, 43, MAJOR, 95)
    chords(song, rng, 0, 0, bars, 55, MAJOR, 0, 4, 65, False)
    melody(song, rng, 2, 8 * 4 * TICKS, bars - 8, 67, MAJOR, 0, [2, 2, 4, 1, 3], 85, True)
    return song, True


def pad(rng):
    song = Song(76)
    song.program(0, 89)
    song.program(1, 49)
    bars = bars_for(75, song.tempo)
    chords(song, rng, 0, 0, bars, 53, MAJOR, 0, 2, 80, True)
    melody(song, rng, 1, 0, bars, 65, MAJOR, 0, [4, 8, 4, 6], 80, True)
    return song, False


def flute(rng):
    song = Song(96)
    song.program(0, 73)
    song.program(1, 45)
    bars = bars_for(60, song.tempo)
    melody(song, rng, 0, 0, bars, 72, MAJOR, 0, [2, 2, 4, 1, 3], 85, True)
    chords(song, rng, 1, 0, bars, 48, MAJOR, 0, 4, 70, False)
    return song, True


def cello(rng):
    song = Song(70)
    song.program(0, 42)
    melody(song, rng, 0, 0, bars_for(85, song.tempo), 36, MINOR, 1, [2, 4, 4, 6, 8], 90, True)
    return song, False


def electric_piano(rng):
    song = Song(104)
    song.program(0, 4)
    bars = bars_for(45, song.tempo)
    chords(song, rng, 0, 0, bars, 55, MINOR, 0, 4, 75, False)
    melody(song, rng, 0, 0, bars, 67, MINOR, 0, [1, 2, 2, 3], 85, False)
    return song, True


SONGS = [piano, guitar, marimba, strings, brass, synth_lead, drum_kit, band, pad, flute, cello,
         electric_piano]


def beats(song, steady):
    if not steady:
        return []
    last = song.end_tick() - TICKS
    return [song.seconds(t) for t in range(0, last + 1, TICKS)]


def build(make, seed, out_dir):
    name = make.__name__
    song, steady = make(Lcg(seed))
    base = os.path.join(out_dir, name)
    song.write(base + ".mid")
    truth = {"name": name, "tempo": song.tempo, "steady": steady,
             "onsets": song.note_on_times(), "beats": beats(song, steady)}
    with open(base + ".truth.json", "w") as f:
        json.dump(truth, f, indent=1)
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", base + ".wav", "-r", "44100", SOUNDFONT,
                    base + ".mid"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["lame", "--quiet", "-b", "192", base + ".wav", base + ".mp3"], check=True)
    print(f"{name}: {song.seconds(song.end_tick()):.1f} s, {len(truth['onsets'])} note-ons")


def long_song(out_dir, name, seconds, kbps):
    """The band song looped to `seconds`, for the speed and memory measurements."""
    import wave
    with wave.open(os.path.join(out_dir, "band.wav")) as source:
        params = source.getparams()
        frames = source.readframes(source.getnframes())
    wanted = int(seconds * params.framerate) * params.nchannels * params.sampwidth
    base = os.path.join(out_dir, name)
    with wave.open(base + ".wav", "wb") as target:
        target.setparams(params)
        target.writeframes((frames * (wanted // len(frames) + 1))[:wanted])
    subprocess.run(["lame", "--quiet", "-b", str(kbps), base + ".wav", base + ".mp3"], check=True)
    os.remove(base + ".wav")
    print(f"{name}: {seconds} s, {os.path.getsize(base + '.mp3')} bytes")


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DIR
    os.makedirs(out_dir, exist_ok=True)
    for index, make in enumerate(SONGS):
        build(make, 1000 + index, out_dir)
    long_song(out_dir, "three_minutes", 180, 192)
    long_song(out_dir, "seven_mb", 437, 128)  # just under the 7,000,000 bytes the song scan accepts


if __name__ == "__main__":
    main()

"""Sound recipes: a few lines of text that synthesise an effect or a music loop into Ogg Vorbis.

    # A button click.
    tone sine 1800 25ms env 0 20ms vol 0.6
    with noise white 8ms highpass 3000 vol 0.2

Each line is a setting or a segment. Segments play one after another; `with` starts a segment
together with the one above, and `at TIME` at a set time. docs/resource-formats.md has the whole
vocabulary. The samples are made here and sox encodes them.
"""

import array
import io
import math
import random
import re
import wave
from dataclasses import dataclass, field

from . import SourceError, run_tool

PATTERNS = ("*.sound",)

WAVES = ("sine", "square", "triangle", "saw", "pluck")
NOISES = ("white", "pink", "brown")
FILTERS = ("lowpass", "highpass", "bandpass")
LONGEST = 120.0  # seconds; anything longer is a typing slip, not a sound.
DEFAULT_RATE = 44100
DEFAULT_VOLUME = 0.5
DEFAULT_ATTACK = 0.002  # Short ramps at both ends keep a segment from clicking.
DEFAULT_RELEASE = 0.01
FILTER_STEP = 32  # samples between recomputed coefficients of a sweeping filter

_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_SEMITONES = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}
_TIME = re.compile(r"^(\d*\.?\d+)(ms|s|b)?$")


@dataclass
class Segment:
    line: int
    kind: str  # tone, chirp, noise or notes
    source: str  # a wave or a noise colour
    start: float = 0.0
    length: float = 0.0
    pitches: tuple = ()  # tone: (f,), chirp: (from, to)
    notes: list = field(default_factory=list)  # notes: (length, [frequencies]) with [] a rest
    volume: float = DEFAULT_VOLUME
    attack: float = DEFAULT_ATTACK
    release: float = DEFAULT_RELEASE
    decay: float = 0.0
    filters: list = field(default_factory=list)  # (kind, from, to)
    repeat: int = 1

    @property
    def end(self):
        return self.start + self.length * self.repeat


@dataclass
class Recipe:
    rate: int = DEFAULT_RATE
    tempo: float = 0.0
    loop: float = 0.0
    length: float = 0.0
    volume: float = 1.0
    segments: list = field(default_factory=list)

    @property
    def duration(self):
        return self.loop or self.length or max((s.end for s in self.segments), default=0.0)


class _Words:
    """The words of one line, taken from the front."""

    def __init__(self, words, recipe):
        self.words = words
        self.recipe = recipe

    def __bool__(self):
        return bool(self.words)

    def peek(self):
        return self.words[0] if self.words else None

    def take(self, what):
        if not self.words:
            raise SourceError(f"missing {what}")
        return self.words.pop(0)

    def number(self, what, low, high):
        word = self.take(what)
        try:
            value = float(word)
        except ValueError:
            raise SourceError(f"{what} '{word}' is not a number") from None
        if not low <= value <= high:
            raise SourceError(f"{what} {word} is outside {low:g}..{high:g}")
        return value

    def time(self, what):
        return parse_time(self.take(what), what, self.recipe)

    def pitch(self, what="pitch"):
        return parse_pitch(self.take(what), self.recipe.rate)

    def choice(self, what, choices):
        word = self.take(what)
        if word not in choices:
            raise SourceError(f"unknown {what} '{word}' (one of {', '.join(choices)})")
        return word


def parse_time(word, what, recipe):
    match = _TIME.match(word)
    if not match:
        raise SourceError(f"{what} '{word}' is not a time (like 0.25, 40ms or 2b)")
    value, unit = float(match.group(1)), match.group(2)
    if unit == "ms":
        value /= 1000
    elif unit == "b":
        if not recipe.tempo:
            raise SourceError(f"{what} '{word}' is in beats, but there is no tempo line")
        value *= 60 / recipe.tempo
    if value > LONGEST:
        raise SourceError(f"{what} '{word}' is longer than {LONGEST:g} s")
    return value


def parse_pitch(word, rate):
    match = _NOTE.match(word)
    if match:
        letter, accidental, octave = match.groups()
        semitones = _SEMITONES[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
        frequency = 440.0 * 2 ** ((semitones + 12 * (int(octave) - 4)) / 12)
    else:
        try:
            frequency = float(word)
        except ValueError:
            raise SourceError(f"pitch '{word}' is neither hertz nor a note like A4 or C#5") from None
    if not 20 <= frequency < rate / 2:
        raise SourceError(f"pitch {word} is outside 20 Hz..{rate // 2} Hz")
    return frequency


def _note_tokens(words, segment, recipe):
    beat = 60 / recipe.tempo if recipe.tempo else None
    while words and words.peek() not in _OPTIONS:
        token = words.take("note")
        name, _, beats = token.partition(":")
        if beat is None:
            raise SourceError("notes need a tempo line")
        try:
            length = beat * (float(beats) if beats else 1.0)
        except ValueError:
            raise SourceError(f"note '{token}': '{beats}' is not a number of beats") from None
        if name == "-":
            segment.notes.append((length, []))
        elif segment.source in NOISES:
            if name != "x":
                raise SourceError(f"note '{token}': a noise voice plays hits 'x' and rests '-'")
            segment.notes.append((length, [0.0]))
        else:
            segment.notes.append((length, [parse_pitch(p, recipe.rate) for p in name.split("+")]))
    if not segment.notes:
        raise SourceError("notes without any note")
    segment.length = sum(length for length, _ in segment.notes)


def _option_volume(words, segment):
    segment.volume = words.number("volume", 0, 1)


def _option_env(words, segment):
    segment.attack = words.time("attack")
    segment.release = words.time("release")


def _option_decay(words, segment):
    segment.decay = words.time("decay")
    if segment.decay <= 0:
        raise SourceError("decay must be longer than 0")


def _option_repeat(words, segment):
    segment.repeat = int(words.number("repeat count", 1, 1000))


def _filter_option(kind):
    def option(words, segment):
        word = words.take(f"{kind} frequency")
        ends = word.split("-") if "-" in word[1:] else [word]
        if len(ends) > 2:
            raise SourceError(f"{kind} '{word}' is neither a frequency nor a sweep like 400-2000")
        frequencies = [parse_pitch(end, words.recipe.rate) for end in ends]
        segment.filters.append((kind, frequencies[0], frequencies[-1]))

    return option


_OPTIONS = {
    "vol": _option_volume,
    "env": _option_env,
    "decay": _option_decay,
    "repeat": _option_repeat,
    **{kind: _filter_option(kind) for kind in FILTERS},
}


def _segment(words, kind, line, recipe):
    if kind == "tone":
        segment = Segment(line, kind, words.choice("wave", WAVES))
        segment.pitches = (words.pitch(),)
        segment.length = words.time("length")
    elif kind == "chirp":
        segment = Segment(line, kind, words.choice("wave", WAVES))
        if segment.source == "pluck":
            raise SourceError("a pluck cannot glide; use sine, square, triangle or saw")
        segment.pitches = (words.pitch("start pitch"), words.pitch("end pitch"))
        segment.length = words.time("length")
    elif kind == "noise":
        segment = Segment(line, kind, words.choice("noise colour", NOISES))
        segment.length = words.time("length")
    else:
        segment = Segment(line, kind, words.choice("wave or noise colour", WAVES + NOISES))
        _note_tokens(words, segment, recipe)
    while words:
        option = words.take("option")
        if option not in _OPTIONS:
            raise SourceError(f"unknown option '{option}' (one of {', '.join(_OPTIONS)})")
        _OPTIONS[option](words, segment)
    if segment.length <= 0:
        raise SourceError("a segment must last longer than 0")
    return segment


SETTINGS = ("rate", "tempo", "loop", "length", "vol")
SEGMENTS = ("tone", "chirp", "noise", "notes", "rest")


def _lines(text):
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if words:
            yield number, words


def parse(text):
    """Returns (recipe, problems)."""
    recipe = Recipe()
    problems = []
    # Settings are read first, rate and tempo before the rest, so that pitch limits and beats hold
    # on every line wherever the settings stand.
    seen = set()
    for group in (("rate", "tempo", "vol"), ("loop", "length")):
        for number, words in _lines(text):
            if words[0] not in group:
                continue
            try:
                _setting(words[0], _Words(words[1:], recipe), seen)
            except SourceError as error:
                problems.append((number, error.message))

    cursor = 0.0
    previous_start = None
    for number, words in _lines(text):
        keyword = words[0]
        if keyword in SETTINGS:
            continue
        words = _Words(words[1:], recipe)
        try:
            start = cursor
            joins_above = keyword == "with"
            if keyword == "with":
                if previous_start is None:
                    raise SourceError("'with' needs a segment above it")
                start = previous_start
                keyword = words.take("segment")
            elif keyword == "at":
                start = words.time("start time")
                keyword = words.take("segment")
            if keyword == "rest":
                if start != cursor:
                    raise SourceError("a rest only follows the segment above")
                cursor += words.time("rest length")
                if words:
                    raise SourceError(f"unexpected '{words.peek()}' after the rest")
                continue
            if keyword not in SEGMENTS:
                raise SourceError(
                    f"unknown line '{keyword}' (a setting: {', '.join(SETTINGS)};"
                    f" a segment: {', '.join(SEGMENTS)}; or with/at before a segment)"
                )
            segment = _segment(words, keyword, number, recipe)
            segment.start = start
            recipe.segments.append(segment)
            previous_start = start
            # The next plain segment waits for the longest of a segment and those played with it.
            cursor = max(cursor, segment.end) if joins_above else segment.end
        except SourceError as error:
            problems.append((number, error.message))

    if not problems:
        if not recipe.segments:
            problems.append((None, "the recipe has no segment"))
        elif recipe.duration > LONGEST:
            problems.append((None, f"the sound lasts {recipe.duration:g} s, more than {LONGEST:g} s"))
    return recipe, problems


def _setting(name, words, seen):
    if name in seen:
        raise SourceError(f"a second '{name}' line")
    if name in ("loop", "length") and {"loop", "length"} & seen:
        raise SourceError("a sound has a loop or a length, not both")
    seen.add(name)
    recipe = words.recipe
    if name == "rate":
        recipe.rate = int(words.number("rate", 8000, 48000))
    elif name == "tempo":
        recipe.tempo = words.number("tempo", 20, 400)
    elif name == "vol":
        recipe.volume = words.number("volume", 0, 1)
    elif name == "loop":
        recipe.loop = words.time("loop length")
    else:
        recipe.length = words.time("length")
    if (name in ("loop", "length")) and not (recipe.loop or recipe.length):
        raise SourceError(f"a {name} must be longer than 0")
    if words:
        raise SourceError(f"unexpected '{words.peek()}' after {name}")


def validate(path, text):
    return parse(text)[1]


def _oscillator(source, start, end, count, rate):
    """A wave whose frequency glides exponentially from start to end."""
    out = [0.0] * count
    phase = 0.0
    ratio = (end / start) ** (1 / count) if count and end != start else 1.0
    step = start / rate
    two_pi = 2 * math.pi
    for i in range(count):
        p = phase - math.floor(phase)
        if source == "sine":
            out[i] = math.sin(two_pi * p)
        elif source == "square":
            out[i] = 1.0 if p < 0.5 else -1.0
        elif source == "triangle":
            out[i] = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        else:
            out[i] = 2 * p - 1
        phase += step
        step *= ratio
    return out


def _pluck(frequency, count, rate, rng):
    """A plucked string: a burst of noise circulating through a damped delay line."""
    period = max(2, round(rate / frequency))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * count
    at = 0
    for i in range(count):
        following = (at + 1) % period
        out[i] = line[at]
        line[at] = 0.498 * (line[at] + line[following])
        at = following
    return out


def _noise(colour, count, rng):
    uniform = rng.uniform
    if colour == "white":
        return [uniform(-1, 1) for _ in range(count)]
    out = [0.0] * count
    if colour == "brown":
        level = 0.0
        for i in range(count):
            level = (level + 0.02 * uniform(-1, 1)) / 1.02
            out[i] = 3.5 * level
        return out
    b0 = b1 = b2 = 0.0  # A three-pole approximation of a -3 dB per octave slope.
    for i in range(count):
        white = uniform(-1, 1)
        b0 = 0.99765 * b0 + white * 0.0990460
        b1 = 0.96300 * b1 + white * 0.2965164
        b2 = 0.57000 * b2 + white * 1.0526913
        out[i] = 0.25 * (b0 + b1 + b2 + white * 0.1848)
    return out


def _filter(samples, kind, start, end, rate):
    """A two-pole filter whose corner glides from start to end (Q of a Butterworth)."""
    count = len(samples)
    out = [0.0] * count
    x1 = x2 = y1 = y2 = 0.0
    quality = 0.7071
    for block in range(0, count, FILTER_STEP):
        corner = start * (end / start) ** (block / count) if end != start else start
        w = 2 * math.pi * min(corner, 0.45 * rate) / rate
        alpha = math.sin(w) / (2 * quality)
        cos_w = math.cos(w)
        if kind == "lowpass":
            b0 = b2 = (1 - cos_w) / 2
            b1 = 1 - cos_w
        elif kind == "highpass":
            b0 = b2 = (1 + cos_w) / 2
            b1 = -(1 + cos_w)
        else:
            b0, b1, b2 = alpha, 0.0, -alpha
        a0 = 1 + alpha
        b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, -2 * cos_w / a0, (1 - alpha) / a0
        for i in range(block, min(block + FILTER_STEP, count)):
            x = samples[i]
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


def _shape(samples, segment, rate, volume):
    """Applies the envelope and volume in place."""
    count = len(samples)
    attack = segment.attack * rate
    release = segment.release * rate
    fall = math.exp(-1 / (segment.decay * rate)) if segment.decay else 1.0
    level = volume
    for i in range(count):
        gain = level
        if i < attack:
            gain *= i / attack
        left = count - i
        if left < release:
            gain *= left / release
        samples[i] *= gain
        level *= fall
    return samples


def _sound(source, frequencies, length, rate, rng):
    count = round(length * rate)
    if source in NOISES:
        return _noise(source, count, rng)
    if source == "pluck":
        return _pluck(frequencies[0], count, rate, rng)
    return _oscillator(source, frequencies[0], frequencies[-1], count, rate)


def render_segment(segment, rate):
    # Noise is seeded by the line, so a recipe always makes the same samples.
    rng = random.Random(segment.line)
    if segment.kind == "notes":
        samples = []
        for length, chord in segment.notes:
            count = round(length * rate)
            note = [0.0] * count
            for frequency in chord:
                part = _sound(segment.source, [frequency], length, rate, rng)
                note = [a + b for a, b in zip(note, part)]
            samples.extend(_shape(note, segment, rate, segment.volume / max(1, len(chord))))
    else:
        samples = _sound(segment.source, segment.pitches, segment.length, rate, rng)
        _shape(samples, segment, rate, segment.volume)
    for kind, start, end in segment.filters:
        samples = _filter(samples, kind, start, end, rate)
    return samples


def render(recipe):
    """The samples of the whole recipe, floats around 0 no louder than 1."""
    rate = recipe.rate
    total = round(recipe.duration * rate)
    mix = [0.0] * total
    for segment in recipe.segments:
        samples = render_segment(segment, rate)
        for copy in range(segment.repeat):
            at = round((segment.start + copy * segment.length) * rate)
            if recipe.loop:
                # What runs past the end of a loop sounds again at its start.
                for i, value in enumerate(samples):
                    mix[(at + i) % total] += value
            else:
                for i, value in enumerate(samples[: max(0, total - at)]):
                    mix[at + i] += value
    # A mix that would clip is turned down as a whole rather than distorted.
    peak = max(map(abs, mix), default=0.0)
    scale = recipe.volume if peak * recipe.volume <= 1 else 0.99 / peak
    return [value * scale for value in mix]


def wav_bytes(samples, rate):
    pcm = array.array("h", (max(-32767, min(32767, round(v * 32767))) for v in samples))
    if array.array("h", [1]).tobytes()[0] != 1:  # WAV is little-endian
        pcm.byteswap()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(pcm.tobytes())
    return buffer.getvalue()


def outputs(path):
    return [path[: -len(".sound")] + ".ogg"]


def convert(path, text):
    recipe, problems = parse(text)
    if problems:
        raise SourceError(problems[0][1], problems[0][0])
    audio = wav_bytes(render(recipe), recipe.rate)
    ogg = run_tool(["sox", "-q", "-t", "wav", "-", "-t", "ogg", "-C", "4", "-"], audio)
    return {outputs(path)[0]: ogg}

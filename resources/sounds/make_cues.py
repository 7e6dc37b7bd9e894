#!/usr/bin/env python3
"""Writes the two built-in sound cues as complete RIFF/WAVE files.

    python3 resources/sounds/make_cues.py

writes resources/ATM_SOUND/10 (the button chime) and resources/ATM_SOUND/11
(the record swish). The output is the same on every run: the noise comes
from a seeded generator and the texts are fixed.
"""

import math
import random
import struct
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "ATM_SOUND"

PEAK = 0.5  # -6 dBFS


def chunk(tag, payload):
    data = tag + struct.pack("<I", len(payload)) + payload
    return data + b"\0" if len(payload) % 2 else data


def fmt_chunk(rate, extended):
    body = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    if extended:
        body += struct.pack("<H", 0)  # cbSize: no extra format bytes
    return chunk(b"fmt ", body)


def pcm16(samples):
    return b"".join(struct.pack("<h", round(s * 32767)) for s in samples)


def normalise(samples):
    top = max(abs(s) for s in samples)
    return [s * PEAK / top for s in samples]


def raised_cosine(x):
    """0 at x <= 0, 1 at x >= 1, smooth in between."""
    x = min(max(x, 0.0), 1.0)
    return 0.5 - 0.5 * math.cos(math.pi * x)


def chime(rate, count):
    """A soft struck-bell chime: E6 with a quieter octave and twelfth."""
    partials = [(1318.51, 1.0, 0.075), (2637.02, 0.22, 0.045), (3955.53, 0.07, 0.025)]
    attack = 0.002
    fade = 0.025
    length = count / rate
    out = []
    for n in range(count):
        t = n / rate
        s = sum(a * math.exp(-t / decay) * math.sin(2 * math.pi * f * t)
                for f, a, decay in partials)
        s *= raised_cosine(t / attack) * raised_cosine((length - t) / fade)
        out.append(s)
    return normalise(out)


def swish(rate, count):
    """A page turning over: band-passed noise whose band sweeps up and back,
    swelling and dying away smoothly."""
    rng = random.Random(20)
    length = count / rate
    x1 = x2 = y1 = y2 = 0.0
    soft = 0.0
    smoothing = math.exp(-2 * math.pi * 3500.0 / rate)
    out = []
    for n in range(count):
        t = n / rate
        u = t / length
        centre = 700.0 + 2300.0 * math.sin(math.pi * min(u / 0.8, 1.0)) ** 2
        w = 2 * math.pi * centre / rate
        alpha = math.sin(w) / (2 * 1.1)
        b0, a0 = alpha, 1 + alpha
        a1, a2 = -2 * math.cos(w), 1 - alpha
        x = rng.uniform(-1.0, 1.0)
        y = (b0 * x - b0 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        soft = (1 - smoothing) * y + smoothing * soft  # takes the hiss off
        envelope = (u ** 1.4) * ((1 - u) ** 2.6)
        out.append(soft * envelope)
    # smooth the very ends so the file starts and stops at rest
    for n in range(count):
        t = n / rate
        out[n] *= raised_cosine(t / 0.005) * raised_cosine((length - t) / 0.005)
    return normalise(out)


def zstr(text):
    data = text.encode("ascii") + b"\0"
    return data


def info_list(created, engineer, software):
    return chunk(b"LIST", b"INFO" + chunk(b"ICRD", zstr(created))
                 + chunk(b"IENG", engineer) + chunk(b"ISFT", zstr(software)))


def cue_chunk(cue_id, sample):
    point = struct.pack("<II4sIII", cue_id, sample, b"data", 0, 0, sample)
    return chunk(b"cue ", struct.pack("<I", 1) + point)


def adtl_list(cue_id, label, note):
    return chunk(b"LIST", b"adtl"
                 + chunk(b"labl", struct.pack("<I", cue_id) + zstr(label))
                 + chunk(b"note", struct.pack("<I", cue_id) + zstr(note)))


def riff(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def button_cue():
    rate, count, total = 44100, 10063, 20352
    head = [fmt_chunk(rate, extended=False), chunk(b"data", pcm16(chime(rate, count)))]
    tail = [cue_chunk(1, 0), adtl_list(1, "Botao", "Comando dado")]
    created, software = "2024-05-02", "make_cues.py, Python 3"
    engineer = zstr("Equipa Quarvel")
    # The engineer's text is padded with NULs so the file has its set size.
    spare = total - len(riff(head + tail + [info_list(created, engineer, software)]))
    assert spare >= 0 and spare % 2 == 0, spare
    info = info_list(created, engineer + b"\0" * spare, software)
    return riff(head + [info] + tail), total


def navigation_cue():
    rate, count, total = 22050, 14293, 28632
    return riff([fmt_chunk(rate, extended=True),
                 chunk(b"data", pcm16(swish(rate, count)))]), total


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for cue, (wave, total) in ((10, button_cue()), (11, navigation_cue())):
        assert len(wave) == total, (cue, len(wave), total)
        (OUT / str(cue)).write_bytes(wave)
        print(f"{OUT / str(cue)}: {len(wave)} bytes")


if __name__ == "__main__":
    main()

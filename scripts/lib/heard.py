#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a click makes heard at the sound server's output: records the default sink's monitor
# (parec, 16 kHz mono, 5 ms latency), clicks the screen point X Y (xdotool), and prints the
# milliseconds from the click until the first sample louder than silence (-1 if none came in
# SECONDS) and the loudness (RMS) of the second after it. An upper bound on the delay: the X
# server's, the recorder's and the pipe's few milliseconds are in it.
# With --key, presses the key KEY (xdotool's name) instead of clicking.
# Usage: heard.py X Y [SECONDS]   or   heard.py --key KEY [SECONDS]
import math
import subprocess
import sys
import time

SILENCE = 300  # as the Linux benchmark counts it (tools/benchmark/dictation_benchmark.cpp)
RATE = 16000

x, y = sys.argv[1], sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 3.0
recorder = subprocess.Popen(["parec", "--raw", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
                             "--latency-msec=5", "-d", "@DEFAULT_MONITOR@"], stdout=subprocess.PIPE)
try:
    recorder.stdout.read(640)  # the stream is up once it sends (silence)
    time.sleep(0.2)
    if x == "--key":
        clicked = time.monotonic()
        subprocess.run(["xdotool", "key", y], check=True)
    else:
        subprocess.run(["xdotool", "mousemove", x, y], check=True)
        clicked = time.monotonic()
        subprocess.run(["xdotool", "click", "1"], check=True)
    onset = -1.0
    after = []
    while time.monotonic() - clicked < seconds and len(after) < RATE:
        chunk = recorder.stdout.read1(640) if hasattr(recorder.stdout, "read1") else recorder.stdout.read(640)
        if not chunk:
            break
        samples = [int.from_bytes(chunk[i:i + 2], "little", signed=True) for i in range(0, len(chunk) - 1, 2)]
        if onset < 0:
            loud = next((i for i, s in enumerate(samples) if abs(s) > SILENCE), None)
            if loud is None:
                continue
            # The chunk arrives after its last sample; the loud one is that much earlier.
            onset = (time.monotonic() - clicked) * 1000 - (len(samples) - loud) * 1000 / RATE
            samples = samples[loud:]
        after += samples
    rms = math.sqrt(sum(s * s for s in after) / len(after)) if after else 0.0
    print("%d %d" % (round(onset), round(rms)))
finally:
    recorder.kill()
    recorder.wait()

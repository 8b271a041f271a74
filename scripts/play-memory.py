#!/usr/bin/env python3
"""Peak resident memory of `korvel play` over rounds of every location, with stand-in art.

Starts a virtual X display (Xvfb) of its own, writes stand-in art for every picture the
locations ask for (build/<dir>/bench/write_standin_art), starts `korvel play` on it with a
fresh store, and plays rounds as a mouse would: each of the list's locations entered by a
click on its button, shown for a few seconds and left by Escape; in the mall, through
both shop doors of each floor, by the elevator from floor to floor, and the sky garden.
The process's resident memory at its highest (VmHWM) is read after every stop and the
count started again (/proc/PID/clear_refs), so each stop has a peak of its own; the
round's peak is the highest of them.

    scripts/play-memory.py [--build build/rel] [--rounds 10] [--seconds 3] [--display 57]

Needs Xvfb, xwininfo and xwd, and the X libraries libX11 and libXtst (the X test
extension), all from Debian's packages; the build directory must hold `korvel` and
`bench/write_standin_art` (ninja -C build/rel korvel write_standin_art). Exits 1 when a
location was not reached (a click left the list of places on screen, or the mall's route
did not end back at the list), 2 on a setup failure.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# The list of places: six buttons, three a row, at the thirds of a 1280 x 720 window
# (window pixels, y down).
LIST = {
    "home": (320, 240), "mall": (640, 240), "diyroom": (960, 240),
    "garage": (320, 480), "nursery": (640, 480), "park": (960, 480),
}

# A round: each of the list's locations entered by a click on its button, shown for a
# while, and left by Escape, back to the list; the mall by its own route below.
ROUND = ["home", "diyroom", "garage", "nursery", "park", "mall"]

# The mall's route, by its floors' layout (what lies where on the strip, found with
# `korvel run` and `dump tree`). Steps: ("click", x, y), ("drag", x1, y1, x2, y2) (a
# finger moved slowly and held still before it lifts, so the strip moves by exactly the
# finger's way), ("key", name), ("wait", seconds); window pixels, y down. Each drag starts
# on bare floor: a drag that starts on a door goes through it.
#
# The hub opens on its first floor centred on one of that floor's two shops, picked at
# random (after a guide's zoom on the first visit); a click under the centre goes through
# that shop's door, and coming back centres the hub on the shop left. The elevator's
# list of floors has B1 at y 503, 2F at 311 and the sky garden (3F) at 215. When a floor's
# layout changes, the route may miss a door: the script says so (exit status 1) when the
# route does not end back at the list, but a miss that still ends there goes unseen.
MALL_FIRST = [("click", 640, 240), ("wait", 8.0)]
MALL_FIRST_SHOP = [("click", 600, 318), ("wait", 4.0)]
BACK_TO_HUB = [("key", "Escape"), ("wait", 5.0)]
LEFT, RIGHT = ("drag", 640, 100, 40, 100), ("drag", 160, 100, 760, 100)
PAUSE = ("wait", 0.3)
# From the hub centred on the couture / on the toy shop: the other shop of the floor, then
# the elevator to B1.
AFTER_COUTURE = [
    ("toyshop", [LEFT, PAUSE, LEFT, PAUSE, ("click", 988, 311), ("wait", 4.0)] + BACK_TO_HUB),
    ("mall B1", [RIGHT, PAUSE, RIGHT, PAUSE, ("drag", 280, 100, 880, 100), PAUSE, RIGHT, PAUSE,
                 ("click", 385, 410), ("wait", 1.5), ("click", 558, 503), ("wait", 8.0)]),
]
AFTER_TOYSHOP = [
    ("couture", [RIGHT, PAUSE, RIGHT, PAUSE, ("click", 301, 318), ("wait", 4.0)] + BACK_TO_HUB),
    ("mall B1", [RIGHT, PAUSE, ("click", 385, 410), ("wait", 1.5), ("click", 558, 503), ("wait", 8.0)]),
]
# Then the same for both: B1's two shops, the elevator to 2F and its two shops, the
# elevator to the sky garden (3F), and Escape to the list.
MALL_REST = [
    ("supermarket", [("drag", 760, 100, 160, 100), PAUSE, ("click", 650, 330), ("wait", 4.0)] + BACK_TO_HUB),
    ("gamingshop", [("drag", 720, 100, 120, 100), PAUSE, LEFT, PAUSE, ("drag", 640, 530, 40, 530), PAUSE,
                    ("click", 526, 315), ("wait", 4.0)] + BACK_TO_HUB),
    ("mall 2F", [("drag", 160, 530, 760, 530), PAUSE, RIGHT, PAUSE, ("drag", 240, 100, 840, 100), PAUSE,
                 ("drag", 200, 100, 800, 100), PAUSE, ("click", 385, 370), ("wait", 1.5), ("click", 558, 311),
                 ("wait", 8.0)]),
    ("restaurant", [LEFT, PAUSE, ("click", 866, 371), ("wait", 4.0)] + BACK_TO_HUB),
    ("beautyroom", [LEFT, PAUSE, ("click", 998, 330), ("wait", 4.0)] + BACK_TO_HUB),
    ("mall 3F", [("drag", 280, 100, 880, 100), PAUSE, RIGHT, PAUSE, RIGHT, PAUSE, ("click", 325, 370),
                 ("wait", 1.5), ("click", 558, 215), ("wait", 8.0)]),
]


class Xtest:
    """Mouse and keys for an X display through the X test extension."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open the display " + display)
        self.origin = (0, 0)

    def _flush(self):
        self.x11.XSync(self.dpy, 0)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, self.origin[0] + int(x), self.origin[1] + int(y), 0)
        self._flush()

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self._flush()

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.05)
        self.button(True)
        time.sleep(0.1)
        self.button(False)

    def drag(self, x1, y1, x2, y2, seconds=0.8):
        self.move(x1, y1)
        time.sleep(0.05)
        self.button(True)
        steps = max(1, int(seconds * 60))
        for i in range(1, steps + 1):
            self.move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps)
            time.sleep(seconds / steps)
        time.sleep(0.1)  # held still at the end, so the strip does not fly on
        self.button(False)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self._flush()
        time.sleep(0.05)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self._flush()


def status_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def restart_peak(pid):
    with open(f"/proc/{pid}/clear_refs", "w") as f:
        f.write("5")


def window_origin(display, timeout=20.0):
    """Where korvel's window lies on the screen (its top-left corner), once it is mapped."""
    end = time.time() + timeout
    while time.time() < end:
        out = subprocess.run(["xwininfo", "-display", display, "-name", "korvel"], capture_output=True, text=True)
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", out.stdout)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", out.stdout)
        if x and y and "IsViewable" in out.stdout:
            return int(x.group(1)), int(y.group(1))
        time.sleep(0.2)
    raise RuntimeError("korvel's window did not appear")


def screen(display):
    """What the screen shows (an xwd dump), to tell the list of places from a location."""
    out = subprocess.run(["xwd", "-display", display, "-root", "-silent"], capture_output=True)
    return out.stdout if out.returncode == 0 else None


def samples(shot):
    """Every tenth pixel of every tenth row of an xwd dump of the screen, away from its edges."""
    if not shot or len(shot) < 100:
        return []
    h = struct.unpack(">25I", shot[:100])
    header, width, height, row_bytes, colours = h[0], h[4], h[5], h[12], h[19]
    start = header + colours * 12
    out = []
    for y in range(150, height - 150, 10):
        row = shot[start + y * row_bytes: start + y * row_bytes + width * 4]
        out.extend(row[4 * x: 4 * x + 3] for x in range(150, width - 150, 10))
    return out


def mostly_black(shot):
    """Whether the screen is black nearly all over (the couture: a dark shop)."""
    px = samples(shot)
    return bool(px) and sum(p == b"\0\0\0" for p in px) > 0.9 * len(px)


def looks_like(shot, other):
    """Whether two screens are nearly the same (a fade or a blinking light aside)."""
    a, b = samples(shot), samples(other)
    return bool(a) and len(a) == len(b) and sum(p != q for p, q in zip(a, b)) < 0.02 * len(a)


def do(x, steps):
    for step in steps:
        if step[0] == "click":
            x.click(step[1], step[2])
        elif step[0] == "drag":
            x.drag(*step[1:])
        elif step[0] == "key":
            x.key(step[1])
        elif step[0] == "wait":
            time.sleep(step[1])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default="build/rel")
    ap.add_argument("--rounds", type=int, default=10)
    ap.add_argument("--seconds", type=float, default=3.0, help="how long each stop is shown")
    ap.add_argument("--display", type=int, default=57)
    ap.add_argument("--date", default="2026-06-01")
    args = ap.parse_args()

    korvel = os.path.abspath(os.path.join(args.build, "korvel"))
    writer = os.path.abspath(os.path.join(args.build, "bench", "write_standin_art"))
    for tool in (korvel, writer):
        if not os.access(tool, os.X_OK):
            print(f"play-memory: {tool} is missing (ninja -C {args.build} korvel write_standin_art)", file=sys.stderr)
            return 2
    for tool in ("Xvfb", "xwininfo", "xwd"):
        if not shutil.which(tool):
            print(f"play-memory: {tool} is not installed", file=sys.stderr)
            return 2

    work = tempfile.mkdtemp(prefix="korvel-play-memory-")
    display = f":{args.display}"
    xvfb = play = None
    try:
        art = os.path.join(work, "art")
        written = subprocess.run([writer, art], capture_output=True, text=True)
        if written.returncode != 0:
            print("play-memory: the stand-in art was not written:\n" + written.stderr, file=sys.stderr)
            return 2
        print(written.stdout.strip())

        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display)
        log = open(os.path.join(work, "play.log"), "w")
        play = subprocess.Popen([korvel, "--res", art, "--store", os.path.join(work, "store.sqlite"),
                                 "--date", args.date, "play"], env=env, stdout=log, stderr=log)
        x = Xtest(display)
        x.origin = window_origin(display)
        time.sleep(args.seconds)
        at_list = status_kb(play.pid, "VmHWM")
        print(f"at the list of places: {at_list / 1024:.1f} MB")

        the_list = screen(display)
        overall = at_list
        first_round = 0
        missed = []
        for r in range(args.rounds):
            peaks = []
            def record(stop):
                if play.poll() is not None:
                    raise RuntimeError(f"korvel play ended (status {play.returncode}) in {stop}")
                peaks.append((stop, status_kb(play.pid, "VmHWM")))

            def visit(stop, steps):
                restart_peak(play.pid)
                do(x, steps)
                record(stop)

            for stop in ROUND:
                if stop == "mall":
                    visit("mall 1F", MALL_FIRST)
                    restart_peak(play.pid)
                    do(x, MALL_FIRST_SHOP)
                    couture = mostly_black(screen(display))
                    do(x, BACK_TO_HUB)
                    record("couture" if couture else "toyshop")
                    for name, steps in (AFTER_COUTURE if couture else AFTER_TOYSHOP) + MALL_REST:
                        visit(name, steps)
                    x.key("Escape")
                    time.sleep(2.0)
                    if not looks_like(screen(display), the_list):
                        missed.append(f"round {r + 1}: the mall's route did not end at the list")
                    continue
                restart_peak(play.pid)
                x.click(*LIST[stop])
                time.sleep(args.seconds)
                if looks_like(screen(display), the_list):
                    missed.append(f"round {r + 1}: {stop}")
                x.key("Escape")
                time.sleep(1.0)
                record(stop)
            round_peak = max(p for _, p in peaks)
            overall = max(overall, round_peak)
            if r == 0:
                first_round = round_peak
            print(f"round {r + 1}: peak {round_peak / 1024:.1f} MB (" +
                  ", ".join(f"{s} {p / 1024:.0f}" for s, p in peaks) + ")", flush=True)
        print(f"peak resident memory of korvel play: first round {first_round / 1024:.1f} MB, "
              f"over {args.rounds} rounds {overall / 1024:.1f} MB; at the list {at_list / 1024:.1f} MB")
        if missed:
            print("play-memory: not reached: " + ", ".join(missed), file=sys.stderr)
            return 1
        return 0
    except RuntimeError as e:
        print(f"play-memory: {e}", file=sys.stderr)
        return 2
    finally:
        for p in (play, xvfb):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

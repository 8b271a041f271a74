#!/usr/bin/env python3
"""Peak resident memory of `korvel play` over rounds of the list's locations, with stand-in art.

Starts a virtual X display (Xvfb) of its own, writes stand-in art for every picture the
locations ask for (build/<dir>/bench/write_standin_art), starts `korvel play` on it with a
fresh store, and plays rounds as a mouse would: each of the list's six locations (the
mall's hub among them, not its shops) entered by a click on its button, shown for a few
seconds and left by Escape. The process's resident memory at its highest (VmHWM) is read
after every location and the count started again (/proc/PID/clear_refs), so each has a
peak of its own; the round's peak is the highest of them.

    scripts/play-memory.py [--build build/rel] [--rounds 10] [--seconds 3] [--display 57]

Needs Xvfb, xwininfo and xwd, and the X libraries libX11 and libXtst (the X test
extension), all from Debian's packages; the build directory must hold `korvel` and
`bench/write_standin_art` (ninja -C build/rel korvel write_standin_art). Exits 1 when a
click left the list of places on screen (the location was not entered), 2 on a setup
failure.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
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

# A round: each of the list's six locations entered by a click on its button, shown for
# a while, and left by Escape, back to the list.
ROUND = ["home", "mall", "diyroom", "garage", "nursery", "park"]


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
            for stop in ROUND:
                restart_peak(play.pid)
                x.click(*LIST[stop])
                time.sleep(args.seconds)
                if the_list is not None and screen(display) == the_list:
                    missed.append(f"round {r + 1}: {stop}")
                x.key("Escape")
                time.sleep(1.0)
                if play.poll() is not None:
                    print(f"play-memory: korvel play ended (status {play.returncode}) in {stop}", file=sys.stderr)
                    return 2
                peaks.append((stop, status_kb(play.pid, "VmHWM")))
            round_peak = max(p for _, p in peaks)
            overall = max(overall, round_peak)
            if r == 0:
                first_round = round_peak
            print(f"round {r + 1}: peak {round_peak / 1024:.1f} MB (" +
                  ", ".join(f"{s} {p / 1024:.0f}" for s, p in peaks) + ")", flush=True)
        print(f"peak resident memory of korvel play: first round {first_round / 1024:.1f} MB, "
              f"over {args.rounds} rounds {overall / 1024:.1f} MB; at the list {at_list / 1024:.1f} MB")
        if missed:
            print("play-memory: still at the list of places after the click: " + ", ".join(missed), file=sys.stderr)
            return 1
        return 0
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

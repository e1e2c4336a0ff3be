#!/usr/bin/python3
"""Start-up time of the program against a yardstick: from process start until the window
titled "Belgische postcodes" is mapped on the X server. Runs the two alternately, A B A B,
and prints each median and the median of the pair-by-pair ratio A/B, so that a busy machine
slows both alike. With --rss it also prints the program's peak memory once its window shows.

Usage: DISPLAY=:N measure_startup.py [--runs N] [--rss] A_EXECUTABLE B_EXECUTABLE
Needs an X server without a window manager (Xvfb) and python3-xlib."""
import argparse
import statistics
import subprocess
import sys
import time

from Xlib import X, display

TITLE = "Belgische postcodes"


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def start_once(exe):
    d = display.Display()
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    t0 = time.perf_counter()
    proc = subprocess.Popen([exe], cwd="/", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped, deadline = None, t0 + 30
    while mapped is None and time.perf_counter() < deadline:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify:
                try:
                    if event.window.get_wm_name() == TITLE:
                        mapped = time.perf_counter() - t0
                except Exception:
                    pass
        time.sleep(0.001)
    rss = peak_memory_kib(proc.pid) if mapped is not None else None
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
    d.close()
    return mapped, rss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--rss", action="store_true")
    parser.add_argument("a")
    parser.add_argument("b")
    args = parser.parse_args()

    start_once(args.a), start_once(args.b)  # warm-up: fonts and libraries into the cache
    times_a, times_b, rss_a = [], [], []
    for _ in range(args.runs):
        ta, ra = start_once(args.a)
        tb, _ = start_once(args.b)
        if ta is None or tb is None:
            print(f"a window titled {TITLE!r} never mapped")
            return 1
        times_a.append(ta)
        times_b.append(tb)
        rss_a.append(ra)
    ratios = sorted(a / b for a, b in zip(times_a, times_b))
    print(f"A {args.a}: median {statistics.median(times_a) * 1000:.0f} ms")
    print(f"B {args.b}: median {statistics.median(times_b) * 1000:.0f} ms")
    print(f"ratio A/B: median {statistics.median(ratios):.2f} "
          f"(min {ratios[0]:.2f}, max {ratios[-1]:.2f}), {args.runs} pairs")
    if args.rss:
        print(f"A peak memory when mapped: median {statistics.median(rss_a) / 1024:.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())

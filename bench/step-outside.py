#!/usr/bin/python3
"""The knob step as the user feels it, measured from outside the program.

The real program is started on a picture (on the X display at hand, with a
window manager: scripts/bench-step-outside starts Xvfb and openbox), and
the right arrow of the knob panel's first slider is clicked again and
again, a fixed time apart. The program's main thread is watched through
/proc/PID/task/PID/schedstat, whose first field is the time it has run:
a step lasts from the first run after the click (the click's arrival wakes
the thread) to its last run before it falls idle, so the render of the
visible part, the paint, and whatever else reaches the main thread while
the rest of the picture completes are all in it.

Usage: step-outside.py LUMIVANE PICTURE [CLICKS [GAP_MS]]
Prints one line: the picture, the median step and its quartiles in ms, and
the main thread's median CPU time a step.
"""

import os
import statistics
import subprocess
import sys
import threading
import time

POLL_S = 0.0003  # how often the thread's run time is read
IDLE_S = 0.060   # this long without a run ends a step


def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def window_role(window):
    out = subprocess.run(["xprop", "-id", window, "WM_WINDOW_ROLE"], capture_output=True,
                         text=True).stdout
    return out.split('"')[1] if '"' in out else ""


def find_window(pid, role, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        for window in found:
            if window_role(window) == role:
                return window
        time.sleep(0.1)
    sys.exit(f"no visible '{role}' window")


def client_geometry(window):
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def run_time_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def watch(pid, stop, samples):
    """Appends (wall time, run time) whenever the run time has grown."""
    last = run_time_ns(pid)
    while not stop.is_set():
        now = time.perf_counter()
        ran = run_time_ns(pid)
        if ran != last:
            samples.append((now, ran - last))
            last = ran
        time.sleep(POLL_S)


def steps_of(samples, clicks_at):
    """Each click's step: from its first run to the last before idleness."""
    steps = []
    for i, clicked in enumerate(clicks_at):
        until = clicks_at[i + 1] if i + 1 < len(clicks_at) else float("inf")
        runs = [(t, ns) for t, ns in samples if clicked <= t < until]
        if not runs:
            continue
        first = runs[0][0]
        last = first
        cpu = 0
        for t, ns in runs:
            if t - last > IDLE_S:
                break
            last = t
            cpu += ns
        steps.append((last - first + POLL_S, cpu / 1e9))
    return steps


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, picture = sys.argv[1], sys.argv[2]
    clicks = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    gap = (int(sys.argv[4]) if len(sys.argv) > 4 else 150) / 1000
    app = subprocess.Popen([program, picture], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        panel = find_window(app.pid, "knobs")
        px, py, _, height = client_geometry(panel)
        menu = height - 148
        # The first slider's right arrow, as the end-to-end tests click it.
        arrow = (px + 225, py + menu + 8)
        xdo("mousemove", *arrow)
        time.sleep(1.0)  # the start-up's own work done
        samples, stop = [], threading.Event()
        watcher = threading.Thread(target=watch, args=(app.pid, stop, samples))
        watcher.start()
        clicks_at = []
        for _ in range(clicks):
            clicks_at.append(time.perf_counter())
            xdo("click", 1)
            time.sleep(gap)
        time.sleep(0.5)
        stop.set()
        watcher.join()
    finally:
        app.terminate()
        app.wait(10)
    steps = steps_of(samples, clicks_at)
    if len(steps) < clicks * 0.8:
        sys.exit(f"only {len(steps)} of {clicks} clicks gave a step")
    walls = sorted(s[0] * 1000 for s in steps)
    cpus = [s[1] * 1000 for s in steps]
    q = statistics.quantiles(walls, n=4)
    print(f"{os.path.basename(picture)}: step {statistics.median(walls):.2f} ms "
          f"(quartiles {q[0]:.2f} - {q[2]:.2f}), main thread CPU {statistics.median(cpus):.2f} ms, "
          f"{len(steps)} clicks")


if __name__ == "__main__":
    main()

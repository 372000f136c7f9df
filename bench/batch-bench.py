#!/usr/bin/python3
"""A folder of photos through lumivane-render's batch, libvips and mogrify.

16 photo-like JPEGs of 12 MP (4000 x 3000, quality 92), brightness +20,
written as JPEG quality 95 with 4:2:0 chroma into a folder, by:
  - lumivane-render adjust --brightness 20 --quality 95 --out-dir OUT ...
  - libvips two files at a time:
    xargs -P2 vips linear IN 'OUT[Q=95,subsample-mode=on]' 1 20 --uchar
  - ImageMagick's mogrify, one process for all files.
Each round runs all three side by side in a rotating order, each on a
clean output folder after a sync; the table gives each one's median wall
time and the median of the per-round ratios of libvips's time to each.

Usage: batch-bench.py LUMIVANE_RENDER [--rounds N] [--work DIR]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import photo  # noqa: E402

FILES = 16
WIDTH, HEIGHT = 4000, 3000


def make_photos(folder):
    os.makedirs(folder, exist_ok=True)
    for i in range(FILES):
        path = os.path.join(folder, f"photo{i:02d}.jpg")
        if not os.path.exists(path):
            photo.make_photo(path, WIDTH, HEIGHT, 1000 + i)
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".jpg"))


def run_timed(command, **kwargs):
    subprocess.run(["sync"], check=True)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, **kwargs)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("render")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--work", default=None)
    args = parser.parse_args()
    work = args.work or os.path.join(os.path.dirname(os.path.abspath(args.render)), "batch-bench")
    photos = make_photos(os.path.join(work, "photos"))
    out = os.path.join(work, "out")

    def fresh():
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        return out

    def lumivane():
        return run_timed([args.render, "adjust", "--brightness", "20", "--quality", "95",
                          "--out-dir", fresh()] + photos)

    def vips():
        fresh()
        script = ("xargs -P2 -I{} sh -c 'vips linear \"$1\" \"$2/$(basename \"$1\")[Q=95,subsample-mode=on]\""
                  " 1 20 --uchar' _ {} " + out)
        return run_timed(["sh", "-c", script], input="\n".join(photos).encode())

    def mogrify():
        return run_timed(["mogrify", "-path", fresh(), "-evaluate", "Add", "7.843137%",
                          "-quality", "95", "-sampling-factor", "2x2,1x1,1x1"] + photos)

    tools = {"lumivane-render": lumivane, "libvips (xargs -P2)": vips, "mogrify": mogrify}
    names = list(tools)
    times = {n: [] for n in names}
    lumivane()  # warm the caches and the page cache of the inputs
    for r in range(args.rounds):
        order = names[r % len(names):] + names[:r % len(names)]
        for n in order:
            times[n].append(tools[n]())
    shutil.rmtree(out, ignore_errors=True)

    cpu = "unknown"
    for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
        if line.startswith("Model name:"):
            cpu = line.split(":", 1)[1].strip()
    print(f"\nA folder of photos: {len(photos)} JPEGs of {WIDTH} x {HEIGHT}, brightness +20, "
          f"JPEG q95 4:2:0; {args.rounds} rounds")
    print(f"CPU: {cpu}, {os.cpu_count()} cores")
    print(f"{'what':<22} {'median s':>9} {'min s':>7} {'max s':>7} {'libvips time / this':>20}")
    base = times["libvips (xargs -P2)"]
    for n in names:
        ratios = [b / t for b, t in zip(base, times[n])]
        print(f"{n:<22} {statistics.median(times[n]):9.3f} {min(times[n]):7.3f} "
              f"{max(times[n]):7.3f} {statistics.median(ratios):19.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())

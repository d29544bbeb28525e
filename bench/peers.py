#!/usr/bin/env python3
"""Opening a 200-megapixel photograph, ours beside two common readers.

Runs the benchmark program's 200 MP open cases (which make the JPEG, quality
90, and the PNG once, in a folder kept between runs), then times OpenCV's
cv2.imread and Pillow's Image.open().load() on the very same files in the
same run, and prints the medians side by side with the ratio of ours to the
faster of the two. Installs python3-opencv and python3-pil when missing;
nothing else needs them.

    python3 bench/peers.py [BUILD_DIR] [--runs N]
"""
import argparse
import gc
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CASES = {"jpeg": "BM_Open200MP_Jpeg_16320x12240", "png": "BM_Open200MP_Png_16320x12240"}


SYSTEM_PYTHON = "/usr/bin/python3"


def have_peers():
    try:
        import cv2  # noqa: F401
        import PIL  # noqa: F401
        return True
    except ImportError:
        return False


def ensure_peers():
    """Installs the Debian packages when missing; they belong to the system's
    Python, so a python3 of another installation hands over to that one."""
    if have_peers():
        return
    subprocess.run(["bash", os.path.join(ROOT, "scripts/install-packages.sh"),
                    "python3-opencv", "python3-pil"], check=True)
    if not have_peers() and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)


def ours(bench, folder, runs):
    """Median seconds of each of our open cases."""
    env = dict(os.environ, PM_BENCH_PICTURES=folder, QT_QPA_PLATFORM="offscreen")
    times = {kind: [] for kind in CASES}
    for _ in range(runs):
        out = subprocess.run([bench, "--benchmark_filter=Open200MP", "--benchmark_format=json"],
                             env=env, check=True, capture_output=True, text=True).stdout
        for b in json.loads(out)["benchmarks"]:
            for kind, name in CASES.items():
                if b["name"].startswith(name):
                    times[kind].append(b["real_time"] / 1000.0)  # reported in ms
    return {kind: statistics.median(t) for kind, t in times.items() if t}


def timed(read, path, runs):
    seconds = []
    for _ in range(runs):
        gc.collect()
        start = time.perf_counter()
        picture = read(path)
        seconds.append(time.perf_counter() - start)
        del picture  # one 200 MP picture in memory at a time
    return statistics.median(seconds)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    ensure_peers()
    import cv2
    from PIL import Image
    Image.MAX_IMAGE_PIXELS = None  # a 200 MP photograph is no attack

    def pillow(path):
        picture = Image.open(path)
        picture.load()
        return picture

    bench = os.path.join(args.build, "bench", "paint-morvane-bench")
    folder = os.environ.get("PM_BENCH_PICTURES") or os.path.join(tempfile.gettempdir(),
                                                                  "pm-bench-200mp")
    ours_s = ours(bench, folder, args.runs)
    print(f"load average: {os.getloadavg()[0]:.2f}, medians of {args.runs} runs")
    print(f"{'file':<6}{'ours s':>9}{'cv2 s':>9}{'Pillow s':>10}{'ratio':>8}")
    for kind in CASES:
        path = os.path.join(folder, f"photo-16320x12240.{kind}")
        if kind not in ours_s or not os.path.exists(path):
            print(f"{kind:<6} not measured")
            continue
        cv = timed(cv2.imread, path, args.runs)
        pil = timed(pillow, path, args.runs)
        ratio = ours_s[kind] / min(cv, pil)
        print(f"{kind:<6}{ours_s[kind]:>9.3f}{cv:>9.3f}{pil:>10.3f}{ratio:>8.2f}")
    print("ratio: ours over the faster of cv2 and Pillow (the bound is 0.7)")


if __name__ == "__main__":
    sys.exit(main())

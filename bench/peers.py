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
    """Median (wall, CPU) seconds of each of our open cases."""
    env = dict(os.environ, PM_BENCH_PICTURES=folder, QT_QPA_PLATFORM="offscreen")
    times = {kind: [] for kind in CASES}
    for _ in range(runs):
        out = subprocess.run([bench, "--benchmark_filter=Open200MP", "--benchmark_format=json"],
                             env=env, check=True, capture_output=True, text=True).stdout
        for b in json.loads(out)["benchmarks"]:
            for kind, name in CASES.items():
                if b["name"].startswith(name):  # reported in ms
                    times[kind].append((b["real_time"] / 1000.0, b["cpu_time"] / 1000.0))
    return {kind: medians(t) for kind, t in times.items() if t}


def medians(pairs):
    return tuple(statistics.median(p[i] for p in pairs) for i in range(2))


def timed(read, path, runs):
    """Median (wall, CPU) seconds of reading the file. On a machine shared
    with other work the CPU seconds are the steadier figure."""
    pairs = []
    for _ in range(runs):
        gc.collect()
        start, start_cpu = time.perf_counter(), time.process_time()
        picture = read(path)
        pairs.append((time.perf_counter() - start, time.process_time() - start_cpu))
        del picture  # one 200 MP picture in memory at a time
    return medians(pairs)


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
    rows = []
    for kind in CASES:
        path = os.path.join(folder, f"photo-16320x12240.{kind}")
        if kind not in ours_s or not os.path.exists(path):
            rows.append(f"{kind:<6}{'':>6}not measured")
            continue
        cv = timed(cv2.imread, path, args.runs)
        pil = timed(pillow, path, args.runs)
        for i, clock in enumerate(("wall", "CPU")):
            ratio = ours_s[kind][i] / min(cv[i], pil[i])
            rows.append(f"{kind:<6}{clock:>6}{ours_s[kind][i]:>9.3f}{cv[i]:>9.3f}{pil[i]:>10.3f}"
                        f"{ratio:>8.2f}")
    print(f"load average: {os.getloadavg()[0]:.2f}, medians of {args.runs} runs, in seconds")
    print(f"{'file':<6}{'clock':>6}{'ours':>9}{'cv2':>9}{'Pillow':>10}{'ratio':>8}")
    print("\n".join(rows))
    print("ratio: ours over the faster of cv2 and Pillow (the bound is 0.7)")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Frames per second of the windowed game on the busiest level with kicks in flight.

    bench/render_fps.py [BUILD_DIR] [RUNS]      (default build, 3)

Runs `velmora --bench-frames 400 --level 1-12 --script bench/render_kick.json` under Xvfb
at 540 x 960, 1080 x 1920 and 1920 x 1080, RUNS times each, and prints one JSON object a
size: the best and the median frames per second, the time from start to the first frame,
the processor time a frame costs over all threads (the work, whatever else the machine
runs) and the load average the runs saw. Through Mesa's software rasteriser every thread
of the machine draws, so other programs' load lowers the frame rate.
"""
import json
import os
import resource
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FRAMES = 400
SIZES = ["540x960", "1080x1920", "1920x1080"]


def run(binary, size):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1920x1920x24", binary, "--bench-frames", str(FRAMES),
                          "--level", "1-12", "--size", size, "--script", os.path.join(HERE, "render_kick.json")],
                         capture_output=True, text=True, check=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    line = [l for l in out.splitlines() if l.startswith("{")][-1]
    result = json.loads(line)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    result["cpuMsPerFrame"] = cpu * 1000.0 / FRAMES
    return result


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    binary = os.path.join(build, "bin", "velmora")
    for size in SIZES:
        results = [run(binary, size) for _ in range(runs)]
        fps = [r["fps"] for r in results]
        print(json.dumps({
            "size": size, "level": "1-12", "bestFps": max(fps), "medianFps": statistics.median(fps),
            "firstFrameMs": min(r["firstFrameMs"] for r in results),
            "cpuMsPerFrame": round(statistics.median(r["cpuMsPerFrame"] for r in results), 1),
            "loadAverage": os.getloadavg()[0], "cores": os.cpu_count()}))


if __name__ == "__main__":
    main()

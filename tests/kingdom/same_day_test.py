"""Plays a virtual day of the kingdom twice, side by side, and fails unless both end on the same screen and counts.

Usage: same_day_test.py LANTERN_DRIVE
"""

import subprocess
import sys
from pathlib import Path

SCRIPT = Path(__file__).with_name("virtual_day.drive")


def main():
    drive = sys.argv[1]
    runs = [subprocess.Popen([drive, str(SCRIPT)], stdout=subprocess.PIPE, text=True) for _ in range(2)]
    outputs = [run.communicate()[0] for run in runs]
    for run, output in zip(runs, outputs):
        if run.returncode != 0:
            sys.exit(f"a run failed:\n{output[-3000:]}")
    first, second = (output.splitlines() for output in outputs)
    if len(first) < 50:
        sys.exit(f"the day ended on a nearly empty screen:\n{outputs[0]}")
    for number, (one, other) in enumerate(zip(first, second), 1):
        if one != other:
            sys.exit(f"the runs part at line {number}:\n  {one}\n  {other}")
    if len(first) != len(second):
        sys.exit(f"one run shows {len(first)} lines, the other {len(second)}")
    print(f"both days end on the same {len(first)} lines")


if __name__ == "__main__":
    main()

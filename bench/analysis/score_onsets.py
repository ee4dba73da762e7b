#!/usr/bin/env python3
"""Scores onsets and beats of the evaluation set against the MIDI ground truth, ours beside
aubio's default onset detector, per song. Note-ons within 30 ms count as one onset; a detection
is a hit within +-50 ms of a true onset (each truth matched at most once).

usage: score_onsets.py ANALYZE_TRACKS [EVAL_DIR]
  ANALYZE_TRACKS: the analyze_tracks program of a release build (bench/analysis)
  EVAL_DIR: what make_eval_set.py wrote (default build/release/bench/analysis/eval in this tree)
"""

import glob
import json
import os
import subprocess
import sys

DEFAULT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build",
                           "release", "bench", "analysis", "eval")

WINDOW = 0.05
MERGE = 0.03


def merge_close(times):
    merged = []
    for t in sorted(times):
        if not merged or t - merged[-1] > MERGE:
            merged.append(t)
    return merged


def f_measure(detected, truth):
    """Greedy one-to-one matching in time order; returns (f, precision, recall)."""
    detected = sorted(detected)
    hits, j = 0, 0
    used = [False] * len(truth)
    for d in detected:
        while j < len(truth) and truth[j] < d - WINDOW:
            j += 1
        k = j
        while k < len(truth) and truth[k] <= d + WINDOW:
            if not used[k]:
                used[k] = True
                hits += 1
                break
            k += 1
    precision = hits / len(detected) if detected else 0.0
    recall = hits / len(truth) if truth else 0.0
    f = 2 * precision * recall / (precision + recall) if precision + recall else 0.0
    return f, precision, recall


def aubio_onsets(path):
    out = subprocess.run(["aubioonset", "-i", path], check=True, capture_output=True, text=True)
    return [float(line) for line in out.stdout.split()]


def main():
    analyze = sys.argv[1]
    eval_dir = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_DIR
    rows = []
    for truth_path in sorted(glob.glob(os.path.join(eval_dir, "*.truth.json"))):
        with open(truth_path) as f:
            truth = json.load(f)
        mp3 = truth_path.replace(".truth.json", ".mp3")
        out = subprocess.run([analyze, mp3], check=True, capture_output=True, text=True)
        tracks = json.loads(out.stdout)
        onsets = merge_close(truth["onsets"])
        ours = f_measure([o["timestamp"] for o in tracks["onsets"]], onsets)
        theirs = f_measure(aubio_onsets(mp3), onsets)
        beats = f_measure(tracks["beats"], truth["beats"]) if truth["steady"] else None
        rows.append((truth["name"], ours, theirs, beats, tracks["tempo"], truth["tempo"]))

    print(f"{'song':16} {'ours F':>7} {'P':>6} {'R':>6} | {'aubio F':>7} {'P':>6} {'R':>6} |"
          f" {'beat F':>6} {'tempo':>6} {'true':>5}")
    for name, ours, theirs, beats, tempo, true_tempo in rows:
        beat_text = f"{beats[0]:6.3f}" if beats else "     -"
        print(f"{name:16} {ours[0]:7.3f} {ours[1]:6.3f} {ours[2]:6.3f} | {theirs[0]:7.3f}"
              f" {theirs[1]:6.3f} {theirs[2]:6.3f} | {beat_text} {tempo:6.1f} {true_tempo:5d}")
    mean = lambda values: sum(values) / len(values)
    steady = [beats[0] for _, _, _, beats, _, _ in rows if beats]
    print(f"{'mean':16} {mean([r[1][0] for r in rows]):7.3f} {'':6} {'':6} |"
          f" {mean([r[2][0] for r in rows]):7.3f} {'':6} {'':6} | {mean(steady):6.3f}")


if __name__ == "__main__":
    main()

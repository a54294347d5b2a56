#!/usr/bin/env python3
"""The benchmark's baseline for zel-report: a plain Python + numpy script
(Debian python3, python3-numpy, python3-scipy) that reads the same score
files and computes the same statistics of the finished tests: the test's and
each topic's and item's mean, median, SD, skewness, kurtosis, alpha with
Feldt's interval, SEM and error ratio; per question the facility, SD, the
upper-lower 27 % D, the point-biserial r with the rest score, discriminative
efficiency, alpha if dropped, each choice's share and correlation with the
rest score. Prints a short summary.

    class_report_numpy.py COURSE_DATA ROOT   (score files in ROOT/*/.local/share/zel-english/)
"""

import glob
import os
import sys

import numpy as np
from scipy import stats


def course_key(course):
    with open(os.path.join(course, "ze_zel.dat"), "rb") as f:
        text = f.read().decode("ascii").replace("\r\n", "\n")
    values = text.split("\n", 1)[1]
    return np.array([int(c) for c in values[:75]]), np.array([int(c) for c in values[75:150]])


def read_class(root):
    rows = []
    for path in sorted(glob.glob(os.path.join(root, "*", ".local", "share", "zel-english", "se_zel.dat"))):
        with open(path, "rb") as f:
            lines = f.read().split(b"\r\n")
        if len(lines) >= 6 and lines[3].strip() == b"4" and len(lines[5]) >= 75:
            rows.append(lines[5][:75])
    return np.frombuffer(b"".join(rows), dtype=np.uint8).reshape(-1, 75) - ord("0")


def scale_figures(marks):
    scores = marks.sum(axis=1)
    n, k_all = marks.shape
    varying = marks.var(axis=0) > 0
    k = int(varying.sum())
    sd = scores.std(ddof=1)
    alpha = k / (k - 1) * (1 - marks[:, varying].var(axis=0, ddof=1).sum() / scores.var(ddof=1))
    d1, d2 = n - 1, (n - 1) * (k - 1)
    low, high = 1 - (1 - alpha) * stats.f.ppf(0.975, d1, d2), 1 - (1 - alpha) * stats.f.ppf(0.025, d1, d2)
    return {"mean": scores.mean(), "median": np.median(scores), "sd": sd, "skewness": stats.skew(scores),
            "kurtosis": stats.kurtosis(scores), "alpha": alpha, "low": low, "high": high,
            "sem": sd * np.sqrt(1 - alpha), "error ratio": 100 * np.sqrt(1 - alpha)}


def question_figures(answers, marks, key):
    n = len(marks)
    totals = marks.sum(axis=1)
    size = max(1, (27 * n + 50) // 100)
    ordered = np.sort(totals)
    upper, lower = totals >= ordered[n - size], totals <= ordered[size - 1]
    varying = marks.var(axis=0) > 0
    item_var = marks.var(axis=0, ddof=1)
    k = int(varying.sum())
    rows = []
    for q in range(75):
        x = marks[:, q]
        rest = totals - x
        r = np.corrcoef(x, rest)[0, 1] if varying[q] else np.nan
        largest = np.cov(np.sort(x), np.sort(rest))[0, 1]
        efficiency = 100 * np.cov(x, rest)[0, 1] / largest if varying[q] and largest > 0 else np.nan
        without = k - 1 if varying[q] else k
        spread = item_var[varying].sum() - (item_var[q] if varying[q] else 0)
        alpha_without = without / (without - 1) * (1 - spread / rest.var(ddof=1))
        choices = [(answers[:, q] == c) for c in (1, 2, 3, 4)]
        shares = [c.mean() for c in choices]
        choice_r = [np.corrcoef(c, rest)[0, 1] if 0 < c.sum() < n else np.nan for c in choices]
        rows.append((x.mean(), x.std(ddof=1), x[upper].mean() - x[lower].mean(), r, efficiency, alpha_without,
                     shares, choice_r))
    return rows


def main():
    key, items = course_key(sys.argv[1])
    answers = read_class(sys.argv[2])
    marks = (answers == key).astype(np.int64)
    scales = {"test": marks}
    for t in (1, 2):
        scales["topic %d" % t] = marks[:, (items - 1) // 3 + 1 == t]
    for i in range(1, 7):
        scales["item %d" % i] = marks[:, items == i]
    figures = {name: scale_figures(m) for name, m in scales.items()}
    questions = question_figures(answers, marks, key)
    test = figures["test"]
    print("students %d mean %.3f sd %.3f alpha %.4f (%.4f to %.4f)" %
          (len(marks), test["mean"], test["sd"], test["alpha"], test["low"], test["high"]))
    facility, sd, d, r, efficiency, without = questions[0][:6]
    print("question 1: facility %.3f SD %.3f D %.3f r %.3f efficiency %.1f alpha without %.4f" %
          (facility, sd, d, r, efficiency, without))


main()

#!/usr/bin/env python3
"""zel-report's figures against independent implementations on the same
classes: R's psych package (alpha, Feldt's interval, alpha if dropped, the
corrected item-total correlation) and numpy / scipy (mean, median, SD with
n - 1, skewness and Fisher's kurtosis from moments over n, SEM, error ratio,
item SD, discriminative efficiency, the distractors' correlations, the upper
and lower 27 % groups' D), each figure to 1e-6. Three classes: a generated
one of a few hundred students, and two small ones with ties (twelve students
on few scores, and twenty whose groups take ties at their edges).

Skips (exit status 77) with a message when R with psych, or numpy and
scipy, are not installed; the test command's set-up installs them.

    class_report_peer_e2e.py ZEL_REPORT COURSE_DATA PEER_SCRIPT.R
"""

import csv
import math
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
REPORT, COURSE, PEER = sys.argv[1], sys.argv[2], sys.argv[3]
TOLERANCE = 1e-6

try:
    import numpy as np
    from scipy import stats
except ImportError as error:
    print("SKIPPED: numpy and scipy are needed (Debian python3-numpy, python3-scipy): %s" % error)
    sys.exit(SKIP)
RSCRIPT = shutil.which("Rscript")
if not RSCRIPT or subprocess.run([RSCRIPT, "-e", "library(psych)"], capture_output=True).returncode != 0:
    print("SKIPPED: R with the psych package is needed (Debian r-cran-psych)")
    sys.exit(SKIP)

failures = []
compared = 0
valued = {}   # figures that both sides gave, by kind


def close(ours, theirs, what):
    """A figure of ours (a CSV cell, '' when not given) against the peer's (None when it has none)."""
    global compared
    compared += 1
    if theirs is None or (isinstance(theirs, float) and math.isnan(theirs)):
        if ours != "":
            failures.append("%s: ours %s, the peer has none" % (what, ours))
        return
    kind = what.split(": ", 1)[1] if ": " in what else what
    valued[kind] = valued.get(kind, 0) + 1
    if ours == "" or abs(float(ours) - theirs) > TOLERANCE:
        failures.append("%s: ours %r, the peer's %.9f" % (what, ours, theirs))


def course_key():
    with open(os.path.join(COURSE, "ze_zel.dat"), "rb") as f:
        text = f.read().decode("ascii").replace("\r\n", "\n")
    values = text.split("\n", 1)[1]
    return [int(c) for c in values[:75]], [int(c) for c in values[75:150]]


def write_class(root, answers):
    for i, codes in enumerate(answers):
        folder = os.path.join(root, "home", "s%04d" % i, ".local", "share", "zel-english")
        os.makedirs(folder)
        with open(os.path.join(folder, "se_zel.dat"), "wb") as f:
            f.write(("S %d\r\n0815\r\n0815\r\n4\r\n99\r\n%s" % (i, "".join(map(str, codes)))).encode("ascii"))


def generated_class(rng, key, students):
    ability = rng.normal(0, 1, students)
    difficulty = rng.normal(-0.3, 1, 75)
    answers = np.zeros((students, 75), dtype=int)
    for q in range(75):
        right = rng.random(students) < 1 / (1 + np.exp(-1.7 * (ability - difficulty[q])))
        wrong = [c for c in (1, 2, 3, 4) if c != key[q]]
        weights = rng.choice([1, 3, 6], 3)
        answers[:, q] = np.where(right, key[q], rng.choice(wrong, students, p=weights / weights.sum()))
        answers[rng.random(students) < 0.03, q] = 9
    return answers


def class_by_totals(rng, key, totals):
    """Students with the given totals: right on a random set of that size, a random wrong choice elsewhere."""
    answers = np.zeros((len(totals), 75), dtype=int)
    for s, total in enumerate(totals):
        right = set(rng.choice(75, total, replace=False))
        for q in range(75):
            answers[s, q] = key[q] if q in right else rng.choice([c for c in (1, 2, 3, 4) if c != key[q]])
    return answers


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def peer_reliability(work, marks, items):
    """psych's figures per scale: {(scale, figure, question or None): value}."""
    marks_file, scales_file, out = (os.path.join(work, n) for n in ("marks.csv", "scales.csv", "psych.csv"))
    np.savetxt(marks_file, marks, fmt="%d", delimiter=",", header=",".join(str(q + 1) for q in range(75)), comments="")
    with open(scales_file, "w") as f:
        f.write("scale,question\n")
        for name, questions in scales_of(items).items():
            for q in questions:
                f.write('"%s",%d\n' % (name, q + 1))
    subprocess.run([RSCRIPT, PEER, marks_file, scales_file, out], check=True, capture_output=True)
    figures = {}
    for row in read_csv(out):
        question = None if row["question"] in ("", "NA") else int(row["question"])
        figures[(row["scale"], row["figure"], question)] = float(row["value"])
    return figures


TOPICS = {1: "Usage / Mechanics", 2: "Rhetorical Skills"}
ITEMS = {1: "Punctuation", 2: "Grammar / Usage", 3: "Sentence Structure", 4: "Strategy", 5: "Organization",
         6: "Style"}


def scales_of(items):
    scales = {"Whole test": list(range(75))}
    for t, name in TOPICS.items():
        scales["Topic: " + name] = [q for q in range(75) if (items[q] - 1) // 3 + 1 == t]
    for i, name in ITEMS.items():
        scales["Item: " + name] = [q for q in range(75) if items[q] == i]
    return scales


def extreme_groups(totals):
    """The upper and lower 27 %, ties at the edge kept; None unless each holds 5 and they do not overlap."""
    n = len(totals)
    size = max(1, (27 * n + 50) // 100)
    ordered = sorted(totals, reverse=True)
    upper_edge, lower_edge = ordered[size - 1], ordered[n - size]
    upper, lower = totals >= upper_edge, totals <= lower_edge
    if upper.sum() < 5 or lower.sum() < 5 or (upper & lower).any():
        return None
    return upper, lower


def check_class(work, name, answers, key, items):
    tree = os.path.join(work, name)
    write_class(tree, answers)
    out = os.path.join(work, name + "-csv")
    result = subprocess.run([REPORT, "--course", COURSE, "--csv", out, os.path.join(tree, "home")],
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        failures.append("%s: zel-report exit %d: %s" % (name, result.returncode, result.stderr))
        return
    summary = {row["Scale"]: row for row in read_csv(os.path.join(out, "summary.csv")) if row["Group"] == "completed"}
    questions = [row for row in read_csv(os.path.join(out, "questions.csv")) if row["Group"] == "completed"]
    marks = (answers == np.array(key)).astype(int)
    psych = peer_reliability(work, marks, items)
    n = len(marks)

    for scale, qs in scales_of(items).items():
        scores = marks[:, qs].sum(axis=1)
        row = summary[scale]
        what = "%s, %s: " % (name, scale)
        close(row["Mean"], scores.mean(), what + "mean")
        close(row["Median"], float(np.median(scores)), what + "median")
        sd = scores.std(ddof=1)
        close(row["SD"], sd, what + "SD")
        varies = scores.var() > 0
        close(row["Skewness"], float(stats.skew(scores)) if varies else None, what + "skewness")
        close(row["Kurtosis"], float(stats.kurtosis(scores, fisher=True)) if varies else None, what + "kurtosis")
        alpha = psych.get((scale, "alpha", None))
        close(row["Alpha"], alpha, what + "alpha")
        close(row["Alpha 95 % low"], psych.get((scale, "alpha_low", None)), what + "alpha's interval, low")
        close(row["Alpha 95 % high"], psych.get((scale, "alpha_high", None)), what + "alpha's interval, high")
        close(row["SEM"], None if alpha is None else sd * math.sqrt(1 - alpha), what + "SEM")
        close(row["Error ratio %"], None if alpha is None else 100 * math.sqrt(1 - alpha), what + "error ratio")

    totals = marks.sum(axis=1)
    alpha = psych[("Whole test", "alpha", None)]
    groups = extreme_groups(totals)
    for q, row in enumerate(questions):
        what = "%s, question %d: " % (name, q + 1)
        x = marks[:, q]
        rest = totals - x
        varies = 0 < x.sum() < n
        close(row["SD"], x.std(ddof=1), what + "SD")
        close(row["Point-biserial r"], psych.get(("Whole test", "r_drop", q + 1)), what + "corrected item-total r")
        close(row["Alpha if dropped"], psych.get(("Whole test", "alpha_if_dropped", q + 1), alpha) if varies
              else alpha, what + "alpha if dropped")
        largest = np.cov(np.sort(x), np.sort(rest))[0, 1]
        close(row["Discriminative efficiency %"],
              100 * np.cov(x, rest)[0, 1] / largest if varies and largest > 0 else None, what + "efficiency")
        for c in (1, 2, 3, 4):
            chose = (answers[:, q] == c).astype(int)
            r = None if chose.std() == 0 or rest.std() == 0 else float(np.corrcoef(chose, rest)[0, 1])
            close(row["%s r" % ("A/F", "B/G", "C/H", "D/J")[c - 1]], r, what + "choice %d's r" % c)
        if groups is None:
            close(row["Discrimination D"], None, what + "D")
        else:
            upper, lower = groups
            close(row["Discrimination D"], x[upper].mean() - x[lower].mean(), what + "D")


def main():
    key, items = course_key()
    rng = np.random.default_rng(2027)
    work = tempfile.mkdtemp(prefix="zel-class-peer-")
    try:
        check_class(work, "generated", generated_class(rng, key, 300), key, items)
        # Twelve students on four scores: ties everywhere, no groups.
        check_class(work, "twelve", class_by_totals(rng, key, [40] * 4 + [30] * 4 + [55] * 3 + [12]), key, items)
        # Twenty students whose 27 % edges fall inside runs of ties.
        check_class(work, "twenty", class_by_totals(rng, key, [60, 58, 55, 55, 55, 55, 50, 48, 45, 45, 40, 38, 35, 30,
                                                               25, 25, 25, 25, 20, 15]), key, items)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures[:40]:
        print("FAIL:", failure)
    if failures:
        print("%d of %d figures differ from the peer's" % (len(failures), compared))
        sys.exit(1)
    # Every kind of figure was given by both sides somewhere, or the test would prove nothing of it.
    kinds = ["mean", "median", "SD", "skewness", "kurtosis", "alpha", "alpha's interval, low",
             "alpha's interval, high", "SEM", "error ratio", "corrected item-total r", "alpha if dropped",
             "efficiency", "choice 1's r", "D"]
    missing = [k for k in kinds if not valued.get(k)]
    if missing:
        print("FAIL: never compared with a value: " + ", ".join(missing))
        sys.exit(1)
    print("class report against psych, numpy and scipy: %d figures agree to %g (%d with values on both sides)"
          % (compared, TOLERANCE, sum(valued.values())))


main()

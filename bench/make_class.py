#!/usr/bin/env python3
"""A generated class for zel-report: ROOT/home/studentNNNNNN/.local/share/zel-english/se_zel.dat
for STUDENTS accounts, answered like a real class: each student has an
ability, each question a difficulty, a student answers right with the
logistic chance of the difference; a wrong answer takes a wrong choice
(some choices more tempting than others) or is skipped. Eight in ten have
finished the test, one in ten is under way (20 to 69 questions reached),
one in ten has not started. The same SEED gives the same class.

    make_class.py COURSE_DATA ROOT STUDENTS [SEED]
"""

import math
import os
import random
import sys


def course_key(course):
    with open(os.path.join(course, "ze_zel.dat"), "rb") as f:
        text = f.read().decode("ascii").replace("\r\n", "\n")
    values = text.split("\n", 1)[1]
    return [int(c) for c in values[:75]]


def answers_of(rng, key, ability, difficulty, temptation, reached):
    codes = []
    for q in range(75):
        if q >= reached:
            codes.append("0")
        elif rng.random() < 1 / (1 + math.exp(-1.7 * (ability - difficulty[q]))):
            codes.append(str(key[q]))
        elif rng.random() < 0.08:
            codes.append("9")
        else:
            wrong = [c for c in (1, 2, 3, 4) if c != key[q]]
            codes.append(str(rng.choices(wrong, weights=temptation[q])[0]))
    return "".join(codes)


def main():
    course, root, students = sys.argv[1], sys.argv[2], int(sys.argv[3])
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    rng = random.Random(seed)
    key = course_key(course)
    difficulty = [rng.gauss(-0.3, 1.0) for _ in range(75)]
    temptation = [[rng.choice((1, 3, 6)) for _ in range(3)] for _ in range(75)]
    for i in range(1, students + 1):
        folder = os.path.join(root, "home", "student%06d" % i, ".local", "share", "zel-english")
        os.makedirs(folder)
        kind = i % 10
        status = 0 if kind == 0 else 1 if kind == 1 else 4
        reached = 0 if status == 0 else 20 + i % 50 if status == 1 else 75
        answers = answers_of(rng, key, rng.gauss(0, 1), difficulty, temptation, reached)
        with open(os.path.join(folder, "se_zel.dat"), "wb") as f:
            f.write(("Student %d\r\n0815\r\n0815\r\n%d\r\n99\r\n%s" % (i, status, answers)).encode("ascii"))


main()

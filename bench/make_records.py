#!/usr/bin/env python3
"""Learning records for a class made by make_class.py: beside each score file
under ROOT/home a learning-record.jsonl as the course writes it, one xAPI
statement a line, telling the same story as the score file: the start of the
attempt, each question reached answered or skipped in Test Mode with the
seconds it took (each question has a typical time, each student a pace),
the end of a finished test with its score, and for three students in ten
fifteen questions of the tutorial (a second try after a wrong first one,
now and then the hint). The same SEED gives the same records.

    make_records.py COURSE_DATA ROOT [SEED]
"""

import json
import math
import os
import random
import sys
import uuid

VERBS = "http://adlnet.gov/expapi/verbs/"
COURSE = "urn:zel-english:test-2"
EXTENSION = "urn:zel-english:extension:"


def course_key(course):
    with open(os.path.join(course, "ze_zel.dat"), "rb") as f:
        text = f.read().decode("ascii").replace("\r\n", "\n")
    return [int(c) for c in text.split("\n", 1)[1][:75]]


def statement(rng, actor, verb, obj, result, context, when):
    line = {"id": str(uuid.UUID(int=rng.getrandbits(128), version=4)), "actor": actor,
            "verb": {"id": VERBS + verb, "display": {"en-US": verb}}, "object": obj}
    if result is not None:
        line["result"] = result
    line["context"] = {"platform": "ZEL ENGLISH", "language": "en-US", "extensions": context}
    line["timestamp"] = "2026-03-%02dT%02d:%02d:%02d+01:00" % (1 + when // 86400 % 28, when // 3600 % 24,
                                                             when // 60 % 60, when % 60)
    return json.dumps(line, separators=(",", ":"))


def question(q, key):
    letters = "ABCD" if q % 2 == 1 else "FGHJ"
    return letters, {"objectType": "Activity", "id": "%s:test:question:%d" % (COURSE, q), "definition": {
        "name": {"en-US": "Test question %d" % q},
        "type": "http://adlnet.gov/expapi/activities/cmi.interaction", "interactionType": "choice",
        "correctResponsesPattern": [letters[key[q - 1] - 1]],
        "choices": [{"id": c, "description": {"en-US": c}} for c in letters]}}


TEST = {"objectType": "Activity", "id": COURSE, "definition": {
    "name": {"en-US": "ZEL ENGLISH practice test 2"}, "type": "http://adlnet.gov/expapi/activities/assessment"}}


def record(rng, account, name, status, answers, key, typical):
    actor = {"objectType": "Agent", "name": name, "account": {"homePage": "http://lab-1/", "name": account}}
    pace = math.exp(rng.gauss(0, 0.3))
    when = rng.randrange(0, 20 * 86400)
    lines = [statement(rng, actor, "initialized", TEST, None, {EXTENSION + "mode": "name-entry"}, when)]
    right = 0
    for q, code in enumerate(answers, start=1):
        if code == 0:
            break
        seconds = max(1, round(typical[q - 1] * pace * math.exp(rng.gauss(0, 0.35))))
        when += seconds
        letters, obj = question(q, key)
        if code == 9:
            lines.append(statement(rng, actor, "attempted", obj, {"response": "", "duration": "PT%dS" % seconds},
                                   {EXTENSION + "mode": "test"}, when))
            continue
        right += code == key[q - 1]
        lines.append(statement(rng, actor, "answered", obj, {"success": code == key[q - 1],
                                                             "response": letters[code - 1],
                                                             "duration": "PT%dS" % seconds},
                               {EXTENSION + "mode": "test"}, when))
    if status == 4:
        lines.append(statement(rng, actor, "completed", TEST, {
            "score": {"raw": right, "min": 0, "max": 75, "scaled": round(right / 75, 6)},
            "completion": True, "duration": "PT%dS" % min(2700, when % 2700 + 1500)},
            {EXTENSION + "mode": "test"}, when))
    if rng.random() < 0.3:
        for q in sorted(rng.sample(range(1, 76), 15)):
            letters, obj = question(q, key)
            hint = rng.random() < 0.2
            first = key[q - 1] if rng.random() < 0.6 else key[q - 1] % 4 + 1
            tries = [first] if first == key[q - 1] else [first, key[q - 1]]
            for t, choice in enumerate(tries, start=1):
                when += rng.randrange(10, 90)
                lines.append(statement(rng, actor, "answered", obj, {
                    "success": choice == key[q - 1], "response": letters[choice - 1],
                    "duration": "PT%dS" % rng.randrange(5, 60)},
                    {EXTENSION + "mode": "tutorial", EXTENSION + "try": t, EXTENSION + "hint": hint}, when))
    return "\n".join(lines) + "\n"


def main():
    course, root = sys.argv[1], sys.argv[2]
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 25)
    key = course_key(course)
    typical = [rng.uniform(15, 60) for _ in range(75)]
    home = os.path.join(root, "home")
    for account in sorted(os.listdir(home)):
        folder = os.path.join(home, account, ".local", "share", "zel-english")
        with open(os.path.join(folder, "se_zel.dat"), "rb") as f:
            lines = f.read().decode("latin-1").split("\r\n")
        name, status, answers = lines[0], int(lines[3]), [int(c) for c in lines[5][:75]]
        with open(os.path.join(folder, "learning-record.jsonl"), "w", encoding="utf-8") as f:
            f.write(record(rng, account, name, status, answers, key, typical))


main()

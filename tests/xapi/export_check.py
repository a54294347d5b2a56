#!/usr/bin/env python3
"""zel-report --xapi over the learning records the test suite's runs wrote:
each collected record becomes a student's, beside a score file, in a tree of
accounts; one more student's record is a link to a record outside the tree.
The export must be one JSON array holding every whole statement of the
records in the tree and nothing of the one outside, and Learning Locker's
validator (validate.js) must accept it as a learning record store would.

    export_check.py ZEL_REPORT COURSE_DATA RECORDS_DIR NODE VALIDATE_JS
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

REPORT, COURSE, RECORDS, NODE, VALIDATE = sys.argv[1:6]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def whole_statements(path):
    """The ids of the lines that are whole statements, as every reader of a record takes them."""
    ids = []
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            try:
                value = json.loads(line)
            except ValueError:
                continue
            if isinstance(value, dict) and isinstance(value.get("verb"), dict) and value["verb"].get("id"):
                ids.append(value.get("id"))
    return ids


def student(home, account, name):
    folder = os.path.join(home, account, ".local", "share", "zel-english")
    os.makedirs(folder)
    with open(os.path.join(folder, "se_zel.dat"), "wb") as f:
        f.write((name + "\r\n0815\r\n0815\r\n4\r\n99\r\n" + "1" * 75).encode("ascii"))
    return os.path.join(folder, "learning-record.jsonl")


def main():
    work = tempfile.mkdtemp(prefix="zel-xapi-export-")
    try:
        home = os.path.join(work, "home")
        expected = []
        records = sorted(f for f in os.listdir(RECORDS) if f.endswith(".jsonl"))
        for i, name in enumerate(records):
            # A copy first: a record still being collected is read as it was copied.
            record = student(home, "s%04d" % i, "Student %d" % i)
            shutil.copyfile(os.path.join(RECORDS, name), record)
            expected += whole_statements(record)
        outside = os.path.join(work, "outside.jsonl")
        shutil.copyfile(os.path.join(RECORDS, records[0]), outside)
        with open(outside, "a") as f:
            f.write('\n{"id":"outside-the-tree","verb":{"id":"http://adlnet.gov/expapi/verbs/answered"}}\n')
        os.symlink(outside, student(home, "zz", "Linked"))

        export = os.path.join(work, "class.json")
        result = subprocess.run([REPORT, "--course", COURSE, "--xapi", export, home], capture_output=True, text=True,
                                timeout=120)
        check(result.returncode == 0, "zel-report exits 0, got %d: %s" % (result.returncode, result.stderr))
        check("learning records: %d read, %d statements; %d written to %s" % (len(records), len(expected),
                                                                             len(expected), export) in result.stderr,
              "standard error counts the records and statements: " + result.stderr)
        check("zz/.local/share/zel-english/learning-record.jsonl: not counted: a link to a file outside the paths"
              " given" in result.stderr, "the link out of the tree is named as not counted")
        with open(export, encoding="utf-8") as f:
            array = json.load(f)
        check(isinstance(array, list), "the export is one JSON array")
        check(len(array) == len(expected), "the export holds every statement: %d of %d" % (len(array), len(expected)))
        check(sorted(s["id"] for s in array) == sorted(expected), "the export holds the records' statements")
        check(all(s["id"] != "outside-the-tree" for s in array), "nothing of the record outside the tree")
        validated = subprocess.run([NODE, VALIDATE, export], capture_output=True, text=True, timeout=120)
        print(validated.stdout.strip())
        check(validated.returncode == 0, "the validator accepts the export: " + validated.stderr[-2000:])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("xAPI export: all checks passed")


main()

// Checks learning-record statements with Learning Locker's xAPI validator:
//
//   node validate.js FOLDER      every *.jsonl record in FOLDER, a statement a line
//   node validate.js FILE.json   one JSON array of statements (zel-report --xapi)
//
// The records of the test suite's runs are collected from the tests'
// temporary folders into one folder (ZEL_COLLECT_RECORDS); a line that is
// not a whole JSON value (a record cut short on purpose) is skipped, as every
// reader of a record skips it. An array must be one whole JSON array, as a
// learning record store's statements resource takes it.
'use strict';
const fs = require('fs');
const path = require('path');

let validate;
try {
  validate = require('@learninglocker/xapi-validation').default;
} catch (e) {
  console.error('the xAPI validator is not installed: run "npm ci --prefix tests/xapi" (make test does)');
  process.exit(1);
}

let statements = 0;
let problems = 0;
const verbs = new Set();

function check(statement, where) {
  statements += 1;
  if (statement && statement.verb) verbs.add(statement.verb.id);
  for (const w of validate(statement)) {
    problems += 1;
    if (problems <= 20) console.error(`${where}: ${w.path.join('.')}: ${w.constructor.name}`);
  }
}

function checkRecords(folder) {
  const files = fs.existsSync(folder) ? fs.readdirSync(folder).filter((f) => f.endsWith('.jsonl')) : [];
  for (const file of files) {
    const lines = fs.readFileSync(path.join(folder, file), 'utf8').split('\n');
    lines.forEach((line, i) => {
      if (line.trim() === '') return;
      let statement;
      try {
        statement = JSON.parse(line);
      } catch (e) {
        return;
      }
      check(statement, `${file}:${i + 1}`);
    });
  }
  return `${files.length} records`;
}

function checkArray(file) {
  let array;
  try {
    array = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    console.error(`${file}: not one JSON value: ${e.message}`);
    process.exit(1);
  }
  if (!Array.isArray(array)) {
    console.error(`${file}: not a JSON array`);
    process.exit(1);
  }
  array.forEach((statement, i) => check(statement, `${file}[${i}]`));
  return 'one array';
}

const target = process.argv[2];
const isArray = fs.existsSync(target) && fs.statSync(target).isFile();
const source = isArray ? checkArray(target) : checkRecords(target);
console.log(`${statements} statements in ${source}, ${verbs.size} verbs, ${problems} problems`);
if (statements === 0) {
  console.error(isArray ? 'the array holds no statement' : 'no statement was collected: the test runs wrote no learning record');
  process.exit(1);
}
process.exit(problems === 0 ? 0 : 1);

// Checks every learning-record statement the test suite's runs wrote with
// Learning Locker's xAPI validator. The records were collected from the
// tests' temporary folders into one folder (ZEL_COLLECT_RECORDS); a line that
// is not a whole JSON value (a record cut short on purpose) is skipped, as
// every reader of a record skips it.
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

const folder = process.argv[2];
const files = fs.existsSync(folder) ? fs.readdirSync(folder).filter((f) => f.endsWith('.jsonl')) : [];
let statements = 0;
let problems = 0;
const verbs = new Set();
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
    statements += 1;
    if (statement && statement.verb) verbs.add(statement.verb.id);
    const warnings = validate(statement);
    for (const w of warnings) {
      problems += 1;
      if (problems <= 20) console.error(`${file}:${i + 1}: ${w.path.join('.')}: ${w.constructor.name}`);
    }
  });
}
console.log(`${statements} statements in ${files.length} records, ${verbs.size} verbs, ${problems} problems`);
if (statements === 0) {
  console.error('no statement was collected: the test runs wrote no learning record');
  process.exit(1);
}
process.exit(problems === 0 ? 0 : 1);

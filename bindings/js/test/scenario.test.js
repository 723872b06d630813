// The scenario's hashes through the JavaScript binding equal the committed native ones.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { run, SECTIONS } from './scenario.js';

const expectedFile = process.env.ORVIX_EXPECTED_HASHES;

test('the scenario gives the committed hashes', { skip: !expectedFile && 'ORVIX_EXPECTED_HASHES not set' }, () => {
    const expected = new Map();
    for (const line of readFileSync(expectedFile, 'utf8').split('\n')) {
        const m = /^([a-z_]+) ([0-9a-f]{16})$/.exec(line.trim());
        if (m) expected.set(m[1], m[2]);
    }
    const { overall, sections } = run();
    const hex = (v) => v.toString(16).padStart(16, '0');
    const got = { overall: hex(overall) };
    SECTIONS.forEach((name, i) => { got[name] = hex(sections[i]); });
    const want = { overall: expected.get('overall') };
    for (const name of SECTIONS) want[name] = expected.get(name);
    assert.deepEqual(got, want);
});

// Throughput of the array form against a plain JavaScript loop doing the same arithmetic
// (the point transform of three.js's Vector3.applyMatrix4, written for row vectors).
// Run from a laid-out package folder: node bench/transform.js
import { Vector3, Matrix, HeapFloat32Array } from '../index.js';

const n = 1_000_000;
const rounds = 15;
const input = new Float32Array(3 * n).map((_, i) => Math.sin(i) * 10);
const output = new Float32Array(3 * n);
const m = Matrix.rotationYawPitchRoll(0.3, 0.2, 0.1);
m.translate(new Vector3(1, 2, 3));
const e = m.data;

function plain(out, inp) {
    for (let i = 0; i < inp.length; i += 3) {
        const x = inp[i], y = inp[i + 1], z = inp[i + 2];
        const w = 1 / (x * e[3] + y * e[7] + z * e[11] + e[15]);
        out[i] = (x * e[0] + y * e[4] + z * e[8] + e[12]) * w;
        out[i + 1] = (x * e[1] + y * e[5] + z * e[9] + e[13]) * w;
        out[i + 2] = (x * e[2] + y * e[6] + z * e[10] + e[14]) * w;
    }
}

const heapIn = new HeapFloat32Array(3 * n);
const heapOut = new HeapFloat32Array(3 * n);
heapIn.array.set(input);

function best(fn) {
    let min = Infinity;
    for (let r = 0; r < rounds; ++r) {
        const t = process.hrtime.bigint();
        fn();
        min = Math.min(min, Number(process.hrtime.bigint() - t) / 1e6);
    }
    return min;
}

const results = {
    'plain JavaScript loop': best(() => plain(output, input)),
    'Vector3.transformCoord, Float32Array (copied in and out)': best(() => Vector3.transformCoord(output, input, m)),
    'Vector3.transformCoord, HeapFloat32Array (in place)': best(() => Vector3.transformCoord(heapOut.array, heapIn.array, m)),
};
const base = results['plain JavaScript loop'];
for (const [name, ms] of Object.entries(results)) {
    console.log(`${name.padEnd(58)} ${ms.toFixed(2).padStart(7)} ms  ${(ms / base).toFixed(2)}x`);
}

// One call per point: what a call through the binding costs.
const p = new Vector3(1, 2, 3);
const calls = 200_000;
const single = best(() => { for (let i = 0; i < calls; ++i) Vector3.transformCoord(p, m); });
const inline = best(() => { for (let i = 0; i < calls; ++i) plain(output.subarray(0, 3), input.subarray(0, 3)); });
console.log(`single Vector3.transformCoord call: ${(single / calls * 1e6).toFixed(0)} ns; ` +
            `the plain loop's body on one point: ${(inline / calls * 1e6).toFixed(0)} ns`);
heapIn.dispose();
heapOut.dispose();

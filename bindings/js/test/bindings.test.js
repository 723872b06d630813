// The JavaScript binding: array forms against the single calls bit for bit, wrong input
// refused with the expected error, arrays in the module's memory used in place, and no
// memory kept by ordinary calls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Vector3, Vector4, Quaternion, Matrix, Plane, Randomizer, RotationOrder, math,
         HeapFloat32Array } from '../index.js';
import { wasm } from '../core.js';

function bits(array) {
    return Array.from(new Uint32Array(array.buffer, array.byteOffset, array.length),
                      (b) => ((b & 0x7f800000) === 0x7f800000 && (b & 0x7fffff) ? 'nan' : b));
}

function samples(count) {
    const r = new Randomizer(11);
    const values = [0, -0, 1, -2.5, 1e-40, -1e-40, 3e38, -3e38, Infinity, -Infinity, NaN];
    while (values.length < count) values.push(r.getFloatRange(-10, 10));
    r.dispose();
    return new Float32Array(values);
}

test('array forms equal the single calls, for every tail length and in place', () => {
    const s = samples(3 * 70);
    const m = Matrix.rotationYawPitchRoll(0.3, -0.7, 1.1);
    m.translate(1, 2, -3);
    const q = Quaternion.rotationAxis(new Vector3(1, 2, 3), 0.8);
    for (let count = 0; count <= 70; count += count < 20 ? 1 : 17) {
        const input = s.subarray(0, 3 * count);
        const coords = new Float32Array(3 * count);
        const rotated = new Float32Array(3 * count);
        const fours = new Float32Array(4 * count);
        const dots = new Float32Array(count);
        Vector3.transformCoord(coords, input, m);
        Vector3.transform(rotated, input, q);
        Vector3.transform(fours, input, m);
        Vector3.dot(dots, input, input);
        const single = { coords: [], rotated: [], fours: [], dots: [] };
        for (let i = 0; i < count; ++i) {
            const p = new Vector3(...input.subarray(3 * i, 3 * i + 3));
            single.coords.push(...Vector3.transformCoord(p, m).data);
            single.rotated.push(...Vector3.transform(p, q).data);
            single.fours.push(...Vector3.transform(p, m).data);
            single.dots.push(Vector3.dot(p, p));
        }
        assert.deepEqual(bits(coords), bits(new Float32Array(single.coords)), `transformCoord, ${count}`);
        assert.deepEqual(bits(rotated), bits(new Float32Array(single.rotated)), `rotate, ${count}`);
        assert.deepEqual(bits(fours), bits(new Float32Array(single.fours)), `transform, ${count}`);
        assert.deepEqual(bits(dots), bits(new Float32Array(single.dots)), `dot, ${count}`);
    }
    const inPlace = s.slice();
    Vector3.transformCoord(inPlace, inPlace, m);
    const copy = new Float32Array(s.length);
    Vector3.transformCoord(copy, s, m);
    assert.deepEqual(bits(inPlace), bits(copy));

    const mats = new Float32Array(16 * 9);
    const quats = new Float32Array(4 * 9);
    for (let i = 0; i < 9; ++i) {
        const axis = new Vector3(s[3 * i + 11], s[3 * i + 12], s[3 * i + 13]);
        mats.set(Matrix.rotationAxis(axis, s[i + 20]).data, 16 * i);
        quats.set(Quaternion.rotationAxis(axis, s[i + 30]).data, 4 * i);
    }
    const products = new Float32Array(mats.length);
    const slerps = new Float32Array(quats.length);
    Matrix.multiply(products, mats, m);
    Quaternion.slerp(slerps, quats, quats.slice().reverse(), 0.3);
    for (let i = 0; i < 9; ++i) {
        const single = Matrix.multiply(new Matrix(...mats.subarray(16 * i, 16 * i + 16)), m);
        assert.deepEqual(bits(products.subarray(16 * i, 16 * i + 16)), bits(single.data));
        const other = quats.slice().reverse();
        const qs = Quaternion.slerp(new Quaternion(...quats.subarray(4 * i, 4 * i + 4)),
                                    new Quaternion(...other.subarray(4 * i, 4 * i + 4)), 0.3);
        assert.deepEqual(bits(slerps.subarray(4 * i, 4 * i + 4)), bits(qs.data));
    }
});

test('wrong input is refused with an error naming what was expected', () => {
    const m = Matrix.identity;
    assert.throws(() => Vector3.transformCoord(new Vector3(), new Vector3()),
                  { name: 'TypeError', message: /Vector3\.transformCoord expects \(Vector3, Matrix\)/ });
    assert.throws(() => Vector3.transformCoord([1, 2, 3], m), TypeError);
    assert.throws(() => Vector3.transformCoord(new Float32Array(3), new Float64Array(3), m), TypeError);
    assert.throws(() => Vector3.transformCoord(new Float32Array(3), new Float32Array(4), m),
                  { name: 'RangeError', message: /not a multiple of 3/ });
    assert.throws(() => Vector3.transformCoord(new Float32Array(3), new Float32Array(6), m),
                  { name: 'RangeError', message: /6 numbers are needed/ });
    assert.throws(() => new Vector3('1'), TypeError);
    assert.throws(() => new Matrix(1, 2, 3), TypeError);
    const r = new Randomizer(1);
    r.dispose();
    assert.throws(() => r.getFloat(), { name: 'TypeError', message: /after dispose/ });
});

test('members and operators keep the C++ names and results', () => {
    const q = Quaternion.rotationAxis(Vector3.unitY, 0.5);
    assert.ok(Quaternion.multiply(q, q).sameBits(Quaternion.multiply(q, q)));
    const v = new Vector3(1, 2, 3);
    v.normalize();
    assert.ok(v.sameBits(Vector3.normalize(new Vector3(1, 2, 3))));
    assert.equal(Plane.frustumPlanes(Matrix.perspectiveFovLH(1, 1.5, 0.1, 100)).length, 6);
    assert.equal(Math.fround(math.sin(0.5)), math.sin(0.5));
    assert.equal(math.PI, Math.fround(Math.PI));
    const e = Matrix.rotationEulerAngles(new Vector3(0.1, 0.2, 0.3), RotationOrder.XYZ).toEulerAngles(RotationOrder.XYZ);
    assert.equal(e.unique, true);
    assert.ok(Math.abs(e.value.y - 0.2) < 1e-6);
    assert.equal(typeof math.version, 'string');
    assert.ok(Vector4.add(new Vector4(1, 2, 3, 4), 1).sameBits(new Vector4(2, 3, 4, 5)));
});

test('arrays in the module memory are used in place, and calls keep no memory', () => {
    const n = 1000;
    const input = new HeapFloat32Array(3 * n);
    const output = new HeapFloat32Array(3 * n);
    input.array.set(samples(3 * n));
    const m = Matrix.rotationX(0.25);
    Vector3.transformCoord(output.array, input.array, m);
    const copy = new Float32Array(3 * n);
    Vector3.transformCoord(copy, input.array.slice(), m);
    assert.deepEqual(bits(output.array), bits(copy));
    input.dispose();
    output.dispose();
    assert.throws(() => input.array, TypeError);

    // After a warm-up, many calls (singles, arrays, generators) leave the heap's top alone.
    const points = samples(3 * 512);
    const out = new Float32Array(points.length);
    const top = () => { const p = wasm._malloc(16); wasm._free(p); return p; };
    for (let i = 0; i < 10; ++i) Vector3.transformCoord(out, points, m);
    const before = top();
    for (let i = 0; i < 20000; ++i) {
        Vector3.transformCoord(new Vector3(i, 1, 2), m);
        Vector3.transformCoord(out, points, m);
        const r = new Randomizer(i);
        r.getFloat();
        r.dispose();
    }
    assert.equal(top(), before);
});

// The determinism scenario (tests/determinism/Scenario.cpp) written in JavaScript through
// the binding: the same calls in the same order, the same hashing, so it must give the
// committed hashes of the sections it covers. The program's own arithmetic between calls
// is rounded to float32 at each step (Math.fround), as C++ rounds it.
import { Vector2, Vector3, Vector4, Quaternion, Matrix, Plane, SQTTransform, Randomizer,
         RotationOrder, math } from '../index.js';

export const SECTIONS = ['vectors', 'quaternions', 'matrix_builders', 'inverse', 'camera', 'planes',
                         'random', 'selects', 'functions', 'ranges'];
const SCENARIO_SECTIONS = 7;
const f = Math.fround;
const MASK64 = (1n << 64n) - 1n;
const FNV_PRIME = 1099511628211n;
const OFFSET_BASIS = 14695981039346656037n;

class Hasher {
    constructor() {
        this.overall = OFFSET_BASIS;
        this.sections = SECTIONS.map(() => OFFSET_BASIS);
        this.current = 0;
        this.cell = new Float32Array(1);
        this.bits = new Uint32Array(this.cell.buffer);
    }
    begin(name) { this.current = SECTIONS.indexOf(name); }
    add(value) {
        if (typeof value === 'boolean') value = value ? 1 : 0;
        if (typeof value === 'number') {
            this.cell[0] = value;
            this.addBits(Number.isNaN(value) ? 0x7FC00000 : this.bits[0]);
            return;
        }
        for (const v of value.data) this.add(v);
    }
    addBits(bits) {
        if (this.current < SCENARIO_SECTIONS) this.overall = mix(this.overall, bits);
        this.sections[this.current] = mix(this.sections[this.current], bits);
    }
}

function mix(hash, bits) {
    for (let i = 0; i < 4; ++i) {
        hash ^= BigInt((bits >>> (8 * i)) & 0xFF);
        hash = (hash * FNV_PRIME) & MASK64;
    }
    return hash;
}

const cell = new Float32Array(1);
const cellBits = new Uint32Array(cell.buffer);
function fromBits(bits) {
    cellBits[0] = bits;
    return cell[0];
}

function randomVector3(r, extent) {
    const x = r.getFloatRange(-extent, extent);
    const y = r.getFloatRange(-extent, extent);
    const z = r.getFloatRange(-extent, extent);
    return new Vector3(x, y, z);
}

function randomRotation(r) {
    const axis = randomVector3(r, 1);
    return Quaternion.rotationAxis(axis, r.getFloatRange(-4, 4));
}

function withElement(m, element, value) {
    const copy = m.clone();
    copy.data[element] = value;
    return copy;
}

function addRangeEdges(h) {
    const denormMin = fromBits(1);
    const magnitudes = [2e19, 1.9e19, 1.8e19, 3.4028234663852886e38, 1.0842e-19, 1e-19, 2e-23, 1e-30,
                        1e-40, denormMin].map(f);
    for (const m of magnitudes) {
        h.add(Vector2.normalize(new Vector2(m, f(f(-0.75) * m))));
        h.add(Vector3.normalize(new Vector3(f(0.5 * m), m, f(-0.25 * m))));
        h.add(Vector4.normalize(new Vector4(m, f(f(0.3) * m), -m, f(f(0.6) * m))));
        h.add(Quaternion.normalize(new Quaternion(f(f(-0.2) * m), m, f(f(0.4) * m), f(f(0.1) * m))));
        h.add(Plane.fromPoints(new Vector3(0, 0, 0), new Vector3(m, 0, 0), new Vector3(0, f(0.5 * m), 0)));
    }
    const scales = [7e12, 6.99e12, 6.97e12, 1.44e-13, 1.42e-13, 1e-13, 1e-15, 1e-20, 3e-21, 1e-12,
                    3.4028234663852886e38, denormMin].map(f);
    for (const s of scales) {
        const m = Matrix.scaling(s, f(0.5 * s), f(2 * s));
        m.rotateX(f(0.6));
        m.rotateZ(f(-1.1));
        m.translate(1, -2, 3);
        h.add(Matrix.inverse(m));
        h.add(Vector3.unproject(new Vector3(400, 300, 0.5), m, 0, 0, 800, 600, 0, 1));
        h.add(Plane.transform(new Plane(0, f(0.6), f(0.8), -5), m));
    }
    const a = 1.000244140625;
    const b = 1.00048828125;
    for (const rowScale of [1, 2 ** -102, 2 ** -103]) {
        const m = new Matrix(f(a * rowScale), f(b * rowScale), 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        h.add(Matrix.inverse(m));
    }
    const orders = [RotationOrder.XYZ, RotationOrder.YZX, RotationOrder.ZXY];
    const rotation = Matrix.rotationEulerAngles(new Vector3(f(0.3), f(-0.5), f(0.7)), RotationOrder.XYZ);
    for (const order of orders) {
        for (let element = 0; element < 11; ++element) {
            if (element % 4 === 3) continue;
            for (const value of [NaN, Infinity, -Infinity]) {
                const e = withElement(rotation, element, value).toEulerAngles(order);
                h.add(e.value);
                h.add(e.unique);
            }
        }
        let e = new Quaternion(0, f(3e19), 0, 1).toEulerAngles(order);
        h.add(e.value);
        h.add(e.unique);
        e = new Quaternion(0, f(1e-30), 0, 0).toEulerAngles(order);
        h.add(e.value);
        h.add(e.unique);
    }
    const aa = new Quaternion(0, f(-1e-30), 0, 1).toAxisAngle();
    h.add(aa.axis);
    h.add(aa.angle);
    h.add(Matrix.lookAtLH(new Vector3(0, 0, 0), new Vector3(f(1e-25), 0, f(3e-25)), Vector3.unitY));
    h.add(Matrix.lookAtRH(new Vector3(0, 0, 0), new Vector3(f(3e19), 0, f(-1e19)), Vector3.unitY));

    const sqrtFltMin = 2 ** -63;
    const planeScales = [5e20, 1.9e19, 1.8e19, 3.4028234663852886e38, sqrtFltMin, fromBits(0x1fffffff),
                         1e-22, 5e-24, 1e-40, denormMin].map(f);
    for (const s of planeScales) {
        h.add(Plane.normalize(new Plane(f(f(0.6) * s), f(f(0.8) * s), 0, s)));
        const p = new Plane(f(f(-0.3) * s), f(f(0.2) * s), f(f(0.9) * s), -2);
        p.normalize();
        h.add(p);
    }
    const view = Matrix.lookAtLH(new Vector3(1, 2, -6), new Vector3(0, 0.5, 0), Vector3.unitY);
    const viewProj = Matrix.multiply(view, Matrix.perspectiveFovLH(f(0.9), 1.5, 0.5, 80));
    for (const s of [1e-30, 1e-22, 1e-19, 1, 1e20, 1e30].map(f)) {
        const scaled = viewProj.clone();
        for (let i = 0; i < 16; ++i) scaled.data[i] = f(scaled.data[i] * s);
        for (const p of Plane.frustumPlanes(scaled)) h.add(p);
    }
    for (const s of [2e19, 1.9e19, 1.8e19, 1e30, 3.4028234663852886e38, 1e-19, 1e-24, 1e-40].map(f)) {
        const m = Matrix.multiply(Matrix.scaling(s, f(0.5 * s), s), Matrix.rotationY(0.5));
        const d = Matrix.decompose(m);
        h.add(d.scale);
        h.add(d.rotation);
        h.add(Matrix.decomposeMatrices(m).rotation);
    }
    const forward = new Vector3(f(0.3), f(-0.2), f(0.9));
    for (const s of [1e-38, 1e-30, 1e-19, 1, 1e19, 1e30, 2.4e38, 3e38, denormMin].map(f)) {
        const up = new Vector3(f(f(0.1) * s), f(f(0.9) * s), f(f(-0.2) * s));
        h.add(Quaternion.lookRotationLH(forward, up));
        h.add(Quaternion.lookRotationRH(forward, up));
        h.add(Matrix.lookAtLH(new Vector3(1, 0, 0), new Vector3(f(1.3), f(-0.2), f(0.9)), up));
        h.add(Matrix.lookAtRH(new Vector3(1, 0, 0), new Vector3(f(0.7), f(0.2), f(-0.9)), up));
        h.add(Plane.fromPoints(new Vector3(0, 0, 0), new Vector3(s, 0, 0), new Vector3(0, f(0.5 * s), f(0.25 * s))));
    }
}

export function run() {
    const h = new Hasher();
    const r = new Randomizer(2026);
    const orders = [RotationOrder.XYZ, RotationOrder.YZX, RotationOrder.ZXY];
    const unitY = Vector3.unitY;
    const zero = Vector3.zero;
    const one = Vector3.one;

    for (let i = 0; i < 2000; ++i) {
        const a = randomVector3(r, 10);
        const b = randomVector3(r, 10);
        const c = randomVector3(r, 10);
        const t = r.getFloatRange(-0.5, 1.5);

        h.begin('vectors');
        h.add(math.hermite(a.x, a.y, b.x, b.y, t));
        h.add(math.catmullRom(a.x, a.y, a.z, b.x, t));
        h.add(math.quadAccel(a.x, b.x, c.x, t));
        h.add(Vector3.dot(a, b));
        h.add(Vector3.cross(a, b));
        h.add(Vector3.normalize(a));
        h.add(Vector3.reflect(a, b));
        h.add(Vector3.slide(a, c));
        h.add(Vector3.catmullRom(a, b, c, a, t));
        h.add(Vector3.hermite(a, b, c, a, t));
        h.add(a.getLength());
        const a2 = a.getXY();
        h.add(Vector2.normalize(a2));
        h.add(Vector2.dot(a2, b.getXY()));
        const a4 = new Vector4(a.x, a.y, a.z, t);
        const b4 = new Vector4(b.x, b.y, b.z, 1);
        h.add(Vector4.dot(a4, b4));
        h.add(Vector4.normalize(a4));
        h.add(Vector4.lerp(a4, b4, t));

        h.begin('quaternions');
        const q1 = randomRotation(r);
        const q2 = randomRotation(r);
        const q12 = Quaternion.multiply(q1, q2);
        h.add(q12);
        h.add(Quaternion.slerp(q1, q2, t));
        h.add(Quaternion.slerp(q1, q1, t));
        h.add(Quaternion.inverse(q1));
        h.add(Quaternion.rotationYawPitchRoll(a.x, a.y, a.z));
        const order = orders[i % 3];
        const angles = new Vector3(f(a.x * f(0.3)), f(b.y * f(0.15)), f(c.z * f(0.3)));
        h.add(Quaternion.rotationEulerAngles(angles, order));
        let e = q12.toEulerAngles(order);
        h.add(e.value);
        h.add(e.unique);
        const aa = q1.toAxisAngle();
        h.add(aa.axis);
        h.add(aa.angle);
        h.add(Vector3.transform(a, q1));

        h.begin('matrix_builders');
        const rq = Matrix.rotationQuaternion(q1);
        h.add(Quaternion.rotationMatrix(rq));
        const euler = Matrix.rotationEulerAngles(angles, order);
        h.add(euler);
        e = euler.toEulerAngles(order);
        h.add(e.value);
        h.add(e.unique);
        const world = Matrix.scaling(f(f(b.x * f(0.1)) + 1.5), 2, 0.5);
        world.rotateAxis(c, t);
        world.rotateX(a.x);
        world.translate(a);
        h.add(world);
        h.begin('inverse');
        const inverse = Matrix.inverse(world);
        h.add(inverse);
        h.add(Matrix.multiply(world, inverse));
        h.begin('matrix_builders');
        const d = Matrix.decompose(world);
        h.add(d.scale);
        h.add(d.rotation);
        h.add(d.translation);
        h.add(Matrix.rotationYawPitchRoll(a.x, b.x, c.x));
        h.add(Matrix.rotationAxis(b, t));
        h.add(Matrix.fromTransform(new SQTTransform(new Vector3(1, 2, 3), q2, b)));
        h.add(Matrix.affineTransformation(one, c, q2, b));

        h.begin('camera');
        const view = i % 2 === 0 ? Matrix.lookAtLH(a, b, unitY) : Matrix.lookAtRH(a, b, unitY);
        const fov = f(0.5 + r.getFloat(1.5));
        const projection = i % 2 === 0 ? Matrix.perspectiveFovLH(fov, 1.25, f(0.1), 100)
                                       : Matrix.perspectiveFovRH(fov, 1.25, f(0.1), 100);
        h.add(Matrix.orthoLH(a.x, b.x, 0.5, 50));
        const wvp = Matrix.multiply(Matrix.multiply(world, view), projection);
        h.add(wvp);
        const screen = Vector3.project(c, wvp, 0, 0, 800, 600, 0, 1);
        h.add(screen);
        h.add(Vector3.unproject(screen, wvp, 0, 0, 800, 600, 0, 1));
        h.add(Vector4.transform(a4, wvp));
        h.add(Vector3.transformCoord(a, world));
        h.add(Vector2.transformCoord(a2, world));

        h.begin('planes');
        const plane = Plane.fromPoints(a, b, c);
        h.add(plane);
        const hit = Plane.intersects(plane, zero, b);
        h.add(hit.value);
        h.add(hit.intersection);
        h.add(Plane.transform(plane, world));
        h.add(Matrix.reflection(plane));
        h.add(Plane.checkInsideSphere(plane, zero, t));

        h.begin('random');
        h.add(r.getIntRange(-1000, 1000));
        h.add(r.getIntWidth(i, 50));
    }

    h.begin('inverse');
    const specials = [0, -0, 1e-40, -1e-40, 1e30, -1e30, Infinity, -Infinity, NaN, 3.5].map(f);
    const base = new Matrix(2, 0.5, -1, 0, 0.25, 3, 0, 0, -0.5, 1, 4, 0, 7, -8, 9, 1);
    const n = 16 * specials.length;
    const ms = new Float32Array(16 * n);
    const bases = new Float32Array(16 * n);
    for (let element = 0; element < 16; ++element) {
        for (let k = 0; k < specials.length; ++k) {
            const at = 16 * (element * specials.length + k);
            ms.set(base.data, at);
            ms[at + element] = specials[k];
            bases.set(base.data, at);
        }
    }
    const timesBase = new Float32Array(16 * n);
    const baseTimes = new Float32Array(16 * n);
    Matrix.multiply(timesBase, ms, base);
    Matrix.multiply(baseTimes, bases, ms);
    const point = new Float32Array([1, -2, 0.5]);
    const transformed = new Float32Array(3);
    for (let i = 0; i < n; ++i) {
        h.add({ data: timesBase.subarray(16 * i, 16 * i + 16) });
        h.add({ data: baseTimes.subarray(16 * i, 16 * i + 16) });
        const m = new Matrix(...ms.subarray(16 * i, 16 * i + 16));
        h.add(Matrix.inverse(m));
        Vector3.transformCoord(transformed, point, m);
        h.add({ data: transformed });
    }

    h.begin('selects');
    const quietNaN = fromBits(0x7FC12345);
    const negativeNaN = fromBits(0xFFC00321);
    const edges = [0, -0, 1e-45, -1e-45, 0.5, -0.5, 1, -1, 2, Infinity, -Infinity].map(f);
    // NaN payloads do not survive a JavaScript number on every engine: the NaN inputs and
    // results travel as bit patterns through Float32Arrays only.
    const edgeBits = edges.map((v) => { cell[0] = v; return cellBits[0]; });
    edgeBits.push(0x7FC12345, 0xFFC00321);
    const io = new Float32Array(4);
    const ioBits = new Uint32Array(io.buffer);
    for (const valueBits of edgeBits) {
        h.addBits(exact1(math.clamp01, valueBits));
        for (const boundBits of edgeBits) {
            h.addBits(exact3(math.clamp, valueBits, boundBits, 0x3F800000, 0));
            h.addBits(exact3(math.clamp, valueBits, 0xBF800000, boundBits, 0));
            h.addBits(exact3(math.clamp, valueBits, 0x80000000, boundBits, 0));
            h.add(recordOf(Vector2, Vector2.min, [valueBits, boundBits], [boundBits, valueBits], false));
            h.add(recordOf(Vector2, Vector2.max, [valueBits, boundBits], [boundBits, valueBits], false));
            const u = [valueBits, boundBits, valueBits ^ 0x80000000];
            const w = [boundBits, valueBits, 0];
            const lo3 = recordOf(Vector3, Vector3.min, u, w, true);
            const hi3 = recordOf(Vector3, Vector3.max, u, w, true);
            h.addBits(lo3[0]);
            h.addBits(lo3[1]);
            h.addBits(hi3[0]);
            h.addBits(hi3[1]);
            const v4 = [valueBits, boundBits, 0x80000000, valueBits];
            const o4 = [boundBits, valueBits, 0, 0x80000000];
            const lo4 = recordOf(Vector4, Vector4.min, v4, o4, true);
            const hi4 = recordOf(Vector4, Vector4.max, v4, o4, true);
            h.addBits(lo4[0]);
            h.addBits(lo4[1]);
            h.addBits(lo4[2]);
            h.addBits(hi4[0]);
            h.addBits(hi4[1]);
            h.addBits(hi4[2]);
            const clamped = withBits(Vector4, v4);
            ioBits[0] = boundBits;
            clamped.clamp(io[0], 1);
            const cb = new Uint32Array(clamped.data.buffer, clamped.data.byteOffset, 4);
            h.addBits(cb[0]);
            h.addBits(cb[2]);
        }
    }

    h.begin('functions');
    for (let i = 0; i < 20000; ++i) {
        const x = fromBits(Math.imul(i, 0x9E3779B1) >>> 0);
        const y = fromBits((Math.imul(i, 0x85EBCA77) ^ 0x5BD1E995) >>> 0);
        h.add(math.sin(x));
        h.add(math.cos(x));
        h.add(math.tan(x));
        h.add(math.asin(x));
        h.add(math.acos(x));
        h.add(math.atan2(y, x));
        const ra = r.getFloatRange(-8, 8);
        const rb = r.getFloatRange(-1, 1);
        h.add(math.sin(ra));
        h.add(math.cos(ra));
        h.add(math.tan(ra));
        h.add(math.asin(rb));
        h.add(math.acos(rb));
        h.add(math.atan2(ra, rb));
    }
    const specials2 = [0, -0, 1e-45, -1e-45, 1, -1, 3.4028235e38, Infinity, -Infinity, NaN].map(f);
    for (const x of specials2) {
        h.add(math.sin(x));
        h.add(math.cos(x));
        h.add(math.tan(x));
        h.add(math.asin(x));
        h.add(math.acos(x));
        for (const y of specials2) h.add(math.atan2(y, x));
    }

    h.begin('ranges');
    addRangeEdges(h);
    r.dispose();
    return { overall: h.overall, sections: h.sections };
}

// Selects compare bit patterns, NaN payloads included, which a JavaScript number may not
// carry: these run them through records whose Float32Array holds the exact bits.
function withBits(Type, bits) {
    const v = new Type();
    new Uint32Array(v.data.buffer, v.data.byteOffset, v.data.length).set(bits);
    return v;
}

function recordOf(Type, fn, aBits, bBits, asBits) {
    const result = fn(withBits(Type, aBits), withBits(Type, bBits));
    return asBits ? new Uint32Array(result.data.buffer, result.data.byteOffset, result.data.length) : result;
}

function exact1(fn, bits) {
    cellBits[0] = bits;
    cell[0] = fn(cell[0]);
    return cellBits[0];
}

function exact3(fn, a, b, c) {
    const v = new Float32Array(3);
    const vb = new Uint32Array(v.buffer);
    vb.set([a, b, c]);
    cell[0] = fn(v[0], v[1], v[2]);
    return cellBits[0];
}

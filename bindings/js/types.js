// The value classes: each holds its components in a Float32Array of the C struct's layout
// (so a value is copied into the module's memory with one set()), with the C++ field names
// in camelCase as accessors. The members that compute are added from members.g.js.
import { wasm } from './core.js';

function bitsEqual(a, b) {
    const x = new Uint32Array(a.buffer, a.byteOffset, a.length);
    const y = new Uint32Array(b.buffer, b.byteOffset, b.length);
    for (let i = 0; i < x.length; ++i) {
        if (x[i] !== y[i]) return false;
    }
    return true;
}

function text(values) {
    return '(' + Array.from(values, (v) => String(v)).join(', ') + ')';
}

function accessors(Type, names, offset = 0) {
    names.forEach((name, i) => {
        Object.defineProperty(Type.prototype, name, {
            get() { return this.data[offset + i]; },
            set(value) { this.data[offset + i] = value; },
            enumerable: true,
        });
    });
}

class Record {
    constructor(size, values, defaults) {
        this.data = new Float32Array(size);
        for (let i = 0; i < size; ++i) {
            const v = i < values.length ? values[i] : defaults[i];
            if (typeof v !== 'number') {
                throw new TypeError(`${this.constructor.name}: component ${i} must be a number`);
            }
            this.data[i] = v;
        }
    }

    /** The same bits in every component (NaN payloads included). */
    sameBits(other) {
        return other instanceof this.constructor && bitsEqual(this.data, other.data);
    }

    clone() {
        const copy = new this.constructor();
        copy.data.set(this.data);
        return copy;
    }

    toString() {
        return text(this.data);
    }
}

export class Vector2 extends Record {
    constructor(x = 0, y = 0) { super(2, [x, y], []); }
}
accessors(Vector2, ['x', 'y']);

export class Vector3 extends Record {
    constructor(x = 0, y = 0, z = 0) { super(3, [x, y, z], []); }
}
accessors(Vector3, ['x', 'y', 'z']);

export class Vector4 extends Record {
    constructor(x = 0, y = 0, z = 0, w = 0) { super(4, [x, y, z, w], []); }
}
accessors(Vector4, ['x', 'y', 'z', 'w']);

export class Quaternion extends Record {
    constructor(x = 0, y = 0, z = 0, w = 1) { super(4, [x, y, z, w], []); }
}
accessors(Quaternion, ['x', 'y', 'z', 'w']);

const IDENTITY = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];

export class Matrix extends Record {
    constructor(...elements) {
        if (elements.length !== 0 && elements.length !== 16) {
            throw new TypeError('Matrix: give no element (the identity) or all sixteen, row by row');
        }
        super(16, elements, IDENTITY);
    }
}
accessors(Matrix, [11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44].map((n) => 'm' + n));

// A view of part of another record's components: changes show in both.
function view(Type, data, offset, count) {
    const v = Object.create(Type.prototype);
    v.data = data.subarray(offset, offset + count);
    return v;
}

export class Plane extends Record {
    constructor(a = 0, b = 0, c = 0, d = 0) { super(4, [a, b, c, d], []); }
    get normal() { return view(Vector3, this.data, 0, 3); }
    set normal(v) { this.data.set(v.data, 0); }
}
accessors(Plane, ['d'], 3);

export class SQTTransform extends Record {
    constructor(scale = new Vector3(1, 1, 1), rotation = new Quaternion(), translation = new Vector3()) {
        super(10, [], new Array(10).fill(0));
        this.data.set(scale.data, 0);
        this.data.set(rotation.data, 3);
        this.data.set(translation.data, 7);
    }
    get scale() { return view(Vector3, this.data, 0, 3); }
    set scale(v) { this.data.set(v.data, 0); }
    get rotation() { return view(Quaternion, this.data, 3, 4); }
    set rotation(v) { this.data.set(v.data, 3); }
    get translation() { return view(Vector3, this.data, 7, 3); }
    set translation(v) { this.data.set(v.data, 7); }
}

export class BoundingBox extends Record {
    constructor(min = new Vector3(), max = new Vector3()) {
        super(6, [], new Array(6).fill(0));
        this.data.set(min.data, 0);
        this.data.set(max.data, 3);
    }
    get min() { return view(Vector3, this.data, 0, 3); }
    set min(v) { this.data.set(v.data, 0); }
    get max() { return view(Vector3, this.data, 3, 3); }
    set max(v) { this.data.set(v.data, 3); }
}

export class BoundingSphere extends Record {
    constructor(center = new Vector3(), radius = 0) {
        super(4, [], [0, 0, 0, radius]);
        this.data.set(center.data, 0);
    }
    get center() { return view(Vector3, this.data, 0, 3); }
    set center(v) { this.data.set(v.data, 0); }
}
accessors(BoundingSphere, ['radius'], 3);

export class Triangle extends Record {
    constructor(v0 = new Vector3(), v1 = new Vector3(), v2 = new Vector3()) {
        super(9, [], new Array(9).fill(0));
        this.data.set(v0.data, 0);
        this.data.set(v1.data, 3);
        this.data.set(v2.data, 6);
    }
    get v0() { return view(Vector3, this.data, 0, 3); }
    set v0(v) { this.data.set(v.data, 0); }
    get v1() { return view(Vector3, this.data, 3, 3); }
    set v1(v) { this.data.set(v.data, 3); }
    get v2() { return view(Vector3, this.data, 6, 3); }
    set v2(v) { this.data.set(v.data, 6); }
}

export const RotationOrder = Object.freeze({ XYZ: 0, YZX: 1, ZXY: 2 });
export const Containment = Object.freeze({ Outside: 0, Intersecting: 1, Inside: 2 });

const generators = new FinalizationRegistry((pointer) => wasm._orvix_randomizer_destroy(pointer));

/** A reproducible random generator in the module's memory: dispose() releases it. */
export class Randomizer {
    constructor(seed, pointer = 0) {
        if (pointer === 0) {
            if (!Number.isInteger(seed)) throw new TypeError('Randomizer: the seed must be an integer');
            pointer = wasm._orvix_randomizer_create(seed);
        }
        if (!pointer) throw new RangeError('Randomizer: the module could not allocate a generator');
        this.pointer = pointer;
        generators.register(this, pointer, this);
    }

    handle() {
        if (!this.pointer) throw new TypeError('Randomizer: used after dispose()');
        return this.pointer;
    }

    clone() {
        return new Randomizer(0, wasm._orvix_randomizer_clone(this.handle()));
    }

    dispose() {
        if (this.pointer) {
            generators.unregister(this);
            wasm._orvix_randomizer_destroy(this.pointer);
            this.pointer = 0;
        }
    }
}

/** The library's scalar functions (C++ Orvix::Math), exported as `math`. */
export class MathFunctions {
    static get version() {
        const address = wasm._orvix_math_version();
        let end = address;
        while (wasm.HEAPU8[end] !== 0) ++end;
        return new TextDecoder().decode(wasm.HEAPU8.subarray(address, end));
    }
}

// The bridge between the JavaScript objects and the WebAssembly module: the module itself,
// one scratch block for the records of a single call (allocated once, so a call allocates
// nothing in the module's memory), and staging buffers for the array forms that grow when
// a larger array comes and are kept for the next call.
import createModule from './orvixmath_wasm.mjs';

export const wasm = await createModule();

const SLOT_BYTES = 64; // one Matrix, the largest record
const SLOT_COUNT = 8;
const scratch = wasm._malloc(SLOT_BYTES * (SLOT_COUNT + 2) + 6 * 16);
if (!scratch) throw new Error('orvixmath: the WebAssembly module could not allocate its scratch block');

// The result slot holds up to six planes (FrustumPlanes).
export const RESULT = scratch;
export const SELF = scratch + 6 * 16;
export const SLOTS = Array.from({ length: SLOT_COUNT }, (_, i) => SELF + SLOT_BYTES * (i + 1));

let f32 = new Float32Array(wasm.HEAPU8.buffer);
let i32 = new Int32Array(wasm.HEAPU8.buffer);

// The typed views over the module's memory, made anew when the memory has grown.
export function heap() {
    if (f32.buffer !== wasm.HEAPU8.buffer) {
        f32 = new Float32Array(wasm.HEAPU8.buffer);
        i32 = new Int32Array(wasm.HEAPU8.buffer);
    }
    return f32;
}

export function put(address, record) {
    heap().set(record.data, address >> 2);
}

export function take(address, record) {
    const h = heap();
    const n = record.data.length;
    record.data.set(h.subarray(address >> 2, (address >> 2) + n));
    return record;
}

export function takeMany(address, Type, count) {
    const out = [];
    for (let i = 0; i < count; ++i) {
        const record = new Type();
        take(address + i * record.data.length * 4, record);
        out.push(record);
    }
    return out;
}

export function clear(address) {
    heap().fill(0, address >> 2, (address + SLOT_BYTES) >> 2);
}

export function readInt(address) {
    heap();
    return i32[address >> 2];
}

export function readFloat(address) {
    return heap()[address >> 2];
}

// The number of records in an input array of `per` numbers each.
export function elements(array, per, name) {
    if (array.length % per !== 0) {
        throw new RangeError(`${name}: the length ${array.length} is not a multiple of ${per}`);
    }
    return array.length / per;
}

export function atLeast(array, length, name) {
    if (array.length < length) {
        throw new RangeError(`${name}: ${length} numbers are needed, the array holds ${array.length}`);
    }
}

// Staging buffers, one per array parameter position.
const staged = [];

function inModule(array) {
    return array.buffer === wasm.HEAPU8.buffer;
}

// The address of the array's data inside the module: the array itself when it lives there
// (HeapFloat32Array), else a staging buffer holding a copy (for inputs).
export function stage(index, array, copyIn) {
    if (inModule(array)) return array.byteOffset;
    const bytes = array.byteLength;
    let s = staged[index];
    if (!s || s.bytes < bytes) {
        if (s) wasm._free(s.address);
        const size = Math.max(bytes, 256);
        const address = wasm._malloc(size);
        if (!address) throw new RangeError(`orvixmath: cannot allocate ${size} bytes for an array`);
        s = staged[index] = { address, bytes: size };
    }
    if (copyIn && bytes > 0) {
        new Uint8Array(wasm.HEAPU8.buffer, s.address, bytes).set(
            new Uint8Array(array.buffer, array.byteOffset, bytes));
    }
    return s.address;
}

// Copies an output array back from its staging buffer.
export function unstage(index, array) {
    if (inModule(array) || array.byteLength === 0) return;
    new Uint8Array(array.buffer, array.byteOffset, array.byteLength).set(
        new Uint8Array(wasm.HEAPU8.buffer, staged[index].address, array.byteLength));
}

const heapArrays = new FinalizationRegistry((address) => wasm._free(address));

// A float32 array inside the module's memory, for array forms without copies.
export class HeapFloat32Array {
    constructor(length) {
        if (!Number.isInteger(length) || length < 0) {
            throw new RangeError('HeapFloat32Array: the length must be a non-negative integer');
        }
        this.length = length;
        this.address = wasm._malloc(Math.max(4, length * 4));
        if (!this.address) throw new RangeError(`HeapFloat32Array: cannot allocate ${length} floats`);
        heapArrays.register(this, this.address, this);
    }

    get array() {
        if (!this.address) throw new TypeError('HeapFloat32Array: used after dispose()');
        return new Float32Array(wasm.HEAPU8.buffer, this.address, this.length);
    }

    dispose() {
        if (this.address) {
            heapArrays.unregister(this);
            wasm._free(this.address);
            this.address = 0;
        }
    }
}

"""Writes the JavaScript binding's generated parts: the list of functions the WebAssembly
module exports, the members of the classes (one method per C function, overloads chosen by
their arguments) and the TypeScript declarations of those members.
"""

import json

import plan as planmod
from capi import STRUCTS, camel

FLOATS = {v[0]: v[1] for v in STRUCTS.values()}
TYPED = {"float": "Float32Array", "int32_t": "Int32Array", "uint16_t": "Uint16Array",
         "uint32_t": "Uint32Array", "OrvixContainment": "Int32Array"}
TS_VALUE = {"OrvixRotationOrder": "RotationOrder", "OrvixContainment": "Containment"}


def _fields(names, doc):
    return [f"    /** {doc} */\n    {n}: number;" for n in names]


TS_HAND = {
    "Vector2": ["    constructor(x?: number, y?: number);", "    readonly data: Float32Array;"]
    + _fields(["x", "y"], "A component."),
    "Vector3": ["    constructor(x?: number, y?: number, z?: number);", "    readonly data: Float32Array;"]
    + _fields(["x", "y", "z"], "A component."),
    "Vector4": ["    constructor(x?: number, y?: number, z?: number, w?: number);",
                "    readonly data: Float32Array;"] + _fields(["x", "y", "z", "w"], "A component."),
    "Quaternion": ["    /** (0, 0, 0, 1) by default: the identity. */",
                   "    constructor(x?: number, y?: number, z?: number, w?: number);",
                   "    readonly data: Float32Array;"] + _fields(["x", "y", "z", "w"], "A component, w the scalar part."),
    "Matrix": ["    /** The identity by default, else sixteen elements row by row. */",
               "    constructor(...elements: number[]);", "    readonly data: Float32Array;"]
    + _fields([f"m{r}{c}" for r in range(1, 5) for c in range(1, 5)], "An element (row, column)."),
    "Plane": ["    constructor(a?: number, b?: number, c?: number, d?: number);",
              "    readonly data: Float32Array;", "    /** A view of (a, b, c). */", "    normal: Vector3;",
              "    /** The constant term. */", "    d: number;"],
    "SQTTransform": ["    constructor(scale?: Vector3, rotation?: Quaternion, translation?: Vector3);",
                     "    readonly data: Float32Array;", "    scale: Vector3;", "    rotation: Quaternion;",
                     "    translation: Vector3;"],
    "BoundingBox": ["    constructor(min?: Vector3, max?: Vector3);", "    readonly data: Float32Array;",
                    "    min: Vector3;", "    max: Vector3;"],
    "BoundingSphere": ["    constructor(center?: Vector3, radius?: number);", "    readonly data: Float32Array;",
                       "    center: Vector3;", "    radius: number;"],
    "Triangle": ["    constructor(v0?: Vector3, v1?: Vector3, v2?: Vector3);", "    readonly data: Float32Array;",
                 "    v0: Vector3;", "    v1: Vector3;", "    v2: Vector3;"],
    "Randomizer": ["    constructor(seed: number);", "    /** Releases the generator's memory. */",
                   "    dispose(): void;", "    /** A copy that continues the same sequence. */",
                   "    clone(): Randomizer;"],
    "Math": ["    /** The library's version. */", "    static readonly version: string;"],
}
for _name in ("Vector2", "Vector3", "Vector4", "Quaternion", "Matrix", "Plane", "SQTTransform",
              "BoundingBox", "BoundingSphere", "Triangle"):
    TS_HAND[_name] += ["    /** The same bits in every component (NaN payloads included). */",
                       f"    sameBits(other: {_name}): boolean;", "    toString(): string;",
                       f"    clone(): {_name};"]


def js_name(p):
    m = p.method
    if p.kind == "constant" and p.function.cls == "Math":
        return m  # PI, PIOver2, PortableMath keep their C++ spelling
    return camel_from_pascal(m)


def camel_from_pascal(name):
    # GetXY -> getXY, LookAtLH -> lookAtLH, PI stays as a constant elsewhere.
    return name[:1].lower() + name[1:]


def arg_name(name):
    parts = name.split("_")
    n = parts[0] + "".join(x[:1].upper() + x[1:] for x in parts[1:])
    return {"in": "input", "out": "output", "function": "fn"}.get(n, n)


def _inputs(p):
    """The parameters a JavaScript caller passes, in order: (role, param)."""
    return [r for r in p.roles if r.kind in ("struct", "value", "array")]


def _check(r, i, where):
    n = f"a[{i}]"
    if r.kind == "struct":
        return f"{n} instanceof {r.param.struct}"
    if r.kind == "value":
        return f"typeof {n} === 'number'"
    t = "Float32Array" if r.param.struct else TYPED[r.param.base]
    return f"{n} instanceof {t}"


def _describe(r):
    if r.kind == "struct":
        return r.param.struct
    if r.kind == "value":
        return "number"
    if r.param.struct:
        return f"Float32Array of {r.param.struct} ({FLOATS[r.param.struct]} floats each)"
    return TYPED[r.param.base]


def _ts_type(r):
    if r.kind == "struct":
        return r.param.struct
    if r.kind == "value":
        return TS_VALUE.get(r.param.ctype, "number")
    return "Float32Array" if r.param.struct else TYPED[r.param.base]


def _ts_result(p):
    outs = p.of("out")
    main = _ts_main(p)
    if not outs:
        return main
    fields = []
    if main != "void":
        fields.append(f"value: {main}")
    for r in outs:
        t = r.param.struct or ("boolean" if r.param.base == "int" else "number")
        fields.append(f"{arg_name(r.param.name)}: {t}")
    return "{ " + "; ".join(fields) + " }"


def _ts_main(p):
    if p.fixed_count:
        return f"{p.function.cls}[]"
    if p.result == "bool":
        return "boolean"
    if p.result in FLOATS:
        return p.result
    if p.result:
        return "number"
    return "void"


def impl(p, index):
    """A function that marshals one C call; `self` is the object for instance members."""
    f = p.function
    ins = _inputs(p)
    params = ", ".join(f"p{i}" for i in range(len(ins)))
    lines = [f"function {f.name}({'self' + (', ' if params else '') if p.kind == 'instance' else ''}{params}) {{"]
    slot = 0
    args = []
    post = []
    counted = []
    if p.kind == "array":
        sized = {r.length_of for r in p.of("size")}
        arrays = [r for r in p.roles if r.kind == "array"]
        counted = [r for r in arrays if r.param.name not in sized]
        first = next((r for r in counted if r.param.is_const), counted[0])
        fi = ins.index(first)
        per = FLOATS.get(first.param.struct, 1)
        lines.append(f"    const count = elements(p{fi}, {per}, '{first.param.name}');")
    stage = 0
    for r in p.roles:
        x = r.param
        if r.kind == "result":
            if p.fixed_count:
                args.append("RESULT")
            else:
                args.append("RESULT")
        elif r.kind == "self":
            if f.cls == "Randomizer":
                args.append("self.handle()")
            else:
                lines.append(f"    put(SELF, self);")
                args.append("SELF")
                if not x.is_const:
                    post.append("    take(SELF, self);")
        elif r.kind == "struct":
            i = ins.index(r)
            lines.append(f"    put(SLOTS[{slot}], p{i});")
            args.append(f"SLOTS[{slot}]")
            slot += 1
        elif r.kind == "value":
            args.append(f"p{ins.index(r)}")
        elif r.kind == "out":
            lines.append(f"    clear(SLOTS[{slot}]);")
            args.append(f"SLOTS[{slot}]")
            r.slot = slot
            slot += 1
        elif r.kind == "array":
            i = ins.index(r)
            per = FLOATS.get(x.struct, 1)
            if r in counted and r is not first:
                lines.append(f"    atLeast(p{i}, count * {per}, '{x.name}');")
            copy_in = "true" if x.is_const else "false"
            lines.append(f"    const ptr{i} = stage({stage}, p{i}, {copy_in});")
            args.append(f"ptr{i}")
            if not x.is_const:
                post.append(f"    unstage({stage}, p{i});")
            stage += 1
        elif r.kind == "count":
            args.append("count")
        elif r.kind == "size":
            src = next(rr for rr in p.roles if rr.kind == "array" and rr.param.name == r.length_of)
            per = FLOATS.get(src.param.struct, 1)
            args.append(f"p{ins.index(src)}.length / {per}")
    call = f"wasm._{f.name}({', '.join(args)})"
    if p.result and not p.of("result"):
        lines.append(f"    const value = {call};")
    else:
        lines.append(f"    {call};")
    lines += post
    outs = p.of("out")
    if p.of("result"):
        if p.fixed_count:
            main = f"takeMany(RESULT, {p.result}, {p.fixed_count})"
        else:
            main = f"take(RESULT, new {p.result}())"
    elif p.result == "bool":
        main = "value !== 0"
    elif p.result:
        main = "value"
    else:
        main = ""
    if outs:
        fields = []
        if main:
            fields.append(f"value: {main}")
        for r in outs:
            n = arg_name(r.param.name)
            if r.param.struct:
                fields.append(f"{n}: take(SLOTS[{r.slot}], new {r.param.struct}())")
            elif r.param.base == "int":
                fields.append(f"{n}: readInt(SLOTS[{r.slot}]) !== 0")
            else:
                fields.append(f"{n}: readFloat(SLOTS[{r.slot}])")
        lines.append(f"    return {{ {', '.join(fields)} }};")
    elif main:
        lines.append(f"    return {main};")
    lines.append("}")
    return "\n".join(lines)


def dispatcher(cls, name, plans, static):
    where = f"{cls}.{name}"
    expected = " or ".join("(" + ", ".join(_describe(r) for r in _inputs(p)) + ")" for p in plans)
    body = []
    for p in plans:
        ins = _inputs(p)
        conds = [f"a.length === {len(ins)}"] + [_check(r, i, where) for i, r in enumerate(ins)]
        call_args = ", ".join(f"a[{i}]" for i in range(len(ins)))
        self_arg = "" if static else ("this" + (", " if ins else ""))
        body.append(f"        if ({' && '.join(conds)}) return {p.function.name}({self_arg}{call_args});")
    prefix = "static " if static else ""
    return (f"    {prefix}{name}(...a) {{\n" + "\n".join(body) +
            f"\n        throw new TypeError('{where} expects {expected}');\n    }}")


def ts_decl(cls, name, plans, static):
    prefix = "static " if static else ""
    out = []
    for p in plans:
        args = ", ".join(f"{arg_name(r.param.name)}: {_ts_type(r)}" for r in _inputs(p))
        doc = p.function.doc.replace("*/", "* /")
        out.append(f"    /** {doc} */\n    {prefix}{name}({args}): {_ts_result(p)};")
    return "\n".join(out)


def generate(functions):
    plans = [planmod.make(f) for f in functions]
    exported = sorted({"_" + f.name for f in functions} | {"_malloc", "_free"})
    impls = []
    classes = {}
    for p in plans:
        if p.kind == "native":
            continue
        impls.append(impl(p, 0))
        cls = p.function.cls
        group = classes.setdefault(cls, {"static": {}, "instance": {}, "constant": []})
        if p.kind == "constant":
            group["constant"].append(p)
        elif p.kind == "instance":
            group["instance"].setdefault(js_name(p), []).append(p)
        else:
            name = js_name(p)
            if p.kind in ("operator", "unary", "compare"):
                name = camel_from_pascal(p.method)
                if name.endswith("Scalar"):
                    name = name[: -len("Scalar")]
            group["static"].setdefault(name, []).append(p)

    js = ["// Generated by bindings/generate.py from include/OrvixMath/orvix_math.h. Do not edit:",
          "// change the C interface and run the generator again.",
          "import { wasm, put, take, takeMany, clear, readInt, readFloat, elements, atLeast, stage,",
          "         unstage, RESULT, SELF, SLOTS } from './core.js';",
          "import { Vector2, Vector3, Vector4, Quaternion, Matrix, Plane, SQTTransform, Randomizer,",
          "         BoundingBox, BoundingSphere, Triangle, MathFunctions } from './types.js';",
          ""]
    js += [x + "\n" for x in impls]
    ts = ["// Generated by bindings/generate.py from include/OrvixMath/orvix_math.h. Do not edit:",
          "// change the C interface and run the generator again.",
          "",
          "/** The axes of three Euler rotations, in the order they are applied. */",
          "export declare const RotationOrder: { readonly XYZ: 0; readonly YZX: 1; readonly ZXY: 2 };",
          "export type RotationOrder = 0 | 1 | 2;",
          "/** Where a bounding volume lies against a set of planes. */",
          "export declare const Containment: { readonly Outside: 0; readonly Intersecting: 1; readonly Inside: 2 };",
          "export type Containment = 0 | 1 | 2;",
          "",
          "/** A float32 array inside the WebAssembly memory: array forms read and write it in",
          " * place, without a copy. Call dispose() when done. */",
          "export declare class HeapFloat32Array {",
          "    constructor(length: number);",
          "    /** The view; a fresh one after the memory grows, so take it again after calls. */",
          "    readonly array: Float32Array;",
          "    readonly length: number;",
          "    dispose(): void;",
          "}",
          ""]
    for cls, group in classes.items():
        target = "MathFunctions" if cls == "Math" else cls
        members = []
        ts_members = TS_HAND.get(cls, [])[:]
        for p in group["constant"]:
            n = js_name(p)
            members.append(f"    static get {n}() {{ return {p.function.name}(); }}")
            ts_members.append(f"    /** {p.function.doc} */\n    static readonly {n}: {_ts_main(p)};")
        for name, ps in group["static"].items():
            members.append(dispatcher(cls, name, ps, True))
            ts_members.append(ts_decl(cls, name, ps, True))
        for name, ps in group["instance"].items():
            members.append(dispatcher(cls, name, ps, False))
            ts_members.append(ts_decl(cls, name, ps, False))
        js.append(f"class {cls}Members {{")
        js.append("\n".join(members))
        js.append("}")
        js.append(f"mixin({target}, {cls}Members);")
        js.append("")
        declared = "math" if cls == "Math" else cls
        ts.append(f"export declare class {declared} {{")
        ts.append("\n".join(ts_members))
        ts.append("}")
        ts.append("")
    js.insert(7, "function mixin(target, source) {\n"
                 "    for (const key of Object.getOwnPropertyNames(source)) {\n"
                 "        if (key !== 'prototype' && key !== 'length' && key !== 'name')\n"
                 "            Object.defineProperty(target, key, Object.getOwnPropertyDescriptor(source, key));\n"
                 "    }\n"
                 "    for (const key of Object.getOwnPropertyNames(source.prototype)) {\n"
                 "        if (key !== 'constructor')\n"
                 "            Object.defineProperty(target.prototype, key,\n"
                 "                                  Object.getOwnPropertyDescriptor(source.prototype, key));\n"
                 "    }\n"
                 "}\n")
    return {
        "exports.g.json": json.dumps(exported, indent=1) + "\n",
        "members.g.js": "\n".join(js) + "\n",
        "orvixmath.d.ts": "\n".join(ts) + "\n",
    }

"""Writes the C# binding's generated part: the P/Invoke declarations of every C function and
the idiomatic members (static methods, methods on the value, operators, array forms over
spans) that call them.
"""

from xml.sax.saxutils import escape

import plan as planmod

KEYWORDS = {"out", "in", "ref", "params", "base", "fixed", "object", "string", "operator",
            "event", "checked", "default", "float", "int", "this", "lock", "value"}

NATIVE_TYPES = {
    "void": "void", "float": "float", "double": "double", "int": "int",
    "unsigned int": "uint", "size_t": "UIntPtr", "ptrdiff_t": "IntPtr", "int32_t": "int",
    "uint32_t": "uint", "uint16_t": "ushort", "OrvixRotationOrder": "RotationOrder",
    "OrvixContainment": "Containment", "const char*": "IntPtr", "OrvixRandomizer*": "IntPtr", "const OrvixRandomizer*": "IntPtr",
}

ELEMENT_TYPES = {"float": "float", "int": "int", "int32_t": "int", "uint16_t": "ushort", "uint32_t": "uint",
                 "OrvixContainment": "Containment"}
VALUE_TYPES = {"float": "float", "double": "double", "int": "int", "unsigned int": "uint",
               "int32_t": "int", "uint32_t": "uint", "OrvixRotationOrder": "RotationOrder",
               "OrvixContainment": "Containment", "size_t": "int"}


def ident(name):
    return "@" + name if name in KEYWORDS else name


def pname(name):
    """A C parameter name as a C# parameter name (camelCase)."""
    parts = name.split("_")
    return ident(parts[0] + "".join(p[:1].upper() + p[1:] for p in parts[1:]))


def native_type(param):
    t = param.ctype
    if t in NATIVE_TYPES:
        return NATIVE_TYPES[t]
    if param.struct:
        return param.struct + "*"
    base = param.base
    if param.is_pointer:
        if base == "void":
            return "void*"
        if base in ELEMENT_TYPES:
            return ELEMENT_TYPES[base] + "*"
        if base == "FILE":
            return "IntPtr"
    raise ValueError(f"no C# type for {t}")


def native_decl(f):
    ret = NATIVE_TYPES.get(f.ret) or native_type(_fake(f.ret))
    params = ", ".join(f"{native_type(p)} {ident(p.name)}" for p in f.params)
    return (f"        [DllImport(Lib, CallingConvention = CallingConvention.Cdecl)]\n"
            f"        internal static extern {ret} {f.name}({params});")


def _fake(ctype):
    from capi import Param
    return Param(ctype, "r")


def doc(f, indent="        "):
    if not f.doc:
        return ""
    return f"{indent}/// <summary>{escape(f.doc)}</summary>\n"


def result_cs(p):
    if p.result == "bool":
        return "bool"
    if p.result in VALUE_TYPES:
        return VALUE_TYPES[p.result]
    return p.result or "void"


def _call_args(p, self_expr="self"):
    args = []
    for r in p.function.params:
        role = next(x for x in p.roles if x.param is r)
        n = pname(r.name)
        if role.kind == "result":
            args.append("&result")
        elif role.kind == "self":
            args.append(self_expr)
        elif role.kind == "struct":
            args.append("&" + n)
        elif role.kind == "out":
            args.append("&" + n + "Value" if r.base == "int" else "p" + r.name)
        elif role.kind == "value":
            args.append(f"(UIntPtr){n}" if r.ctype == "size_t" else n)
        elif role.kind == "array":
            args.append("p" + r.name)
        elif role.kind == "count":
            args.append("(UIntPtr)count")
        elif role.kind == "size":
            args.append(f"(UIntPtr){pname(role.length_of)}.Length")
    return ", ".join(args)


def _param_list(p, skip_self=True):
    out = []
    for r in p.roles:
        n = pname(r.param.name)
        if r.kind == "struct":
            out.append(f"{r.param.struct} {n}")
        elif r.kind == "value":
            out.append(f"{VALUE_TYPES[r.param.ctype]} {n}")
        elif r.kind == "out":
            base = r.param.base
            t = r.param.struct or ("bool" if base == "int" else VALUE_TYPES[base])
            out.append(f"out {t} {n}")
        elif r.kind == "array":
            elem = r.param.struct or ELEMENT_TYPES[r.param.base]
            span = "ReadOnlySpan" if r.param.is_const else "Span"
            out.append(f"{span}<{elem}> {n}")
    return ", ".join(out)


def _wrap_outs(p, body):
    """Pins the out parameters around the call and converts int flags to bool."""
    pre, post = [], []
    for r in p.of("out"):
        n = pname(r.param.name)
        if r.param.base == "int":
            pre.append(f"int {n}Value = 0;")
            post.append(f"{n} = {n}Value != 0;")
        else:
            pre.append(f"{n} = default;")
    fixes = [f"fixed ({native_type(r.param)} p{r.param.name} = &{pname(r.param.name)})"
             for r in p.of("out") if r.param.base != "int"]
    return pre, fixes, post


def _convert(p, expr):
    if p.result == "bool":
        return f"{expr} != 0"
    if p.result == "size_t":
        return f"(int){expr}"
    return expr


def method(p):
    f = p.function
    cls = f.cls
    d = doc(f)
    ret = result_cs(p)
    static = "static " if p.kind != "instance" else ""
    params = _param_list(p)
    lines = []
    pre, fixes, post = _wrap_outs(p, None)
    self_fix = []
    if p.of("self"):
        if cls == "Randomizer":
            self_expr = "Handle"
        else:
            self_fix = [f"fixed ({cls}* self = &this)"]
            self_expr = "self"
    else:
        self_expr = ""
    call = f"Native.{f.name}({_call_args(p, self_expr)})"
    if p.fixed_count:
        return (d + f"        public static {cls}[] {p.method}({params})\n        {{\n"
                f"            var result = new {cls}[{p.fixed_count}];\n"
                f"            fixed ({cls}* presult = result)\n"
                f"                Native.{f.name}(presult{', ' if params else ''}"
                f"{', '.join('&' + pname(r.param.name) for r in p.of('struct'))});\n"
                f"            return result;\n        }}\n")
    body = []
    body += pre
    has_result_struct = bool(p.of("result"))
    if has_result_struct:
        body.append(f"{ret} result;")
    opener = " ".join(self_fix + fixes)
    if has_result_struct:
        stmt = f"{call};"
    elif ret != "void":
        body.append(f"{ret} returned;")
        stmt = f"returned = {_convert(p, call)};"
    else:
        stmt = f"{call};"
    if opener:
        body.append(f"{opener}\n                {stmt}")
    else:
        body.append(stmt)
    body += post
    if has_result_struct:
        body.append("return result;")
    elif ret != "void":
        body.append("return returned;")
    inner = "\n".join("            " + line for line in body)
    return d + f"        public {static}{ret} {p.method}({params})\n        {{\n{inner}\n        }}\n"


def constant(p):
    f = p.function
    d = doc(f)
    if p.of("result"):
        return (d + f"        public static {p.result} {p.method}\n        {{\n            get\n"
                f"            {{\n                {p.result} result;\n"
                f"                Native.{f.name}(&result);\n                return result;\n"
                f"            }}\n        }}\n")
    return d + f"        public static {result_cs(p)} {p.method} => {_convert(p, f'Native.{f.name}()')};\n"


def operator(p):
    f = p.function
    d = doc(f)
    ps = _param_list(p)
    if p.kind == "compare":
        call = f"Native.{f.name}({_call_args(p)}) != 0"
        return d + f"        public static bool operator {p.operator}({ps}) => {call};\n"
    return (d + f"        public static {p.result} operator {p.operator}({ps})\n        {{\n"
            f"            {p.result} result;\n            Native.{f.name}({_call_args(p)});\n"
            f"            return result;\n        }}\n")


def array_method(p):
    f = p.function
    d = doc(f)
    ret = result_cs(p)
    params = _param_list(p)
    arrays = p.of("array")
    sized = {r.length_of for r in p.of("size")}
    counted = [r for r in arrays if r.param.name not in sized]
    first_in = next((r for r in counted if r.param.is_const), counted[0])
    body = [f"int count = {pname(first_in.param.name)}.Length;"]
    if p.of("result"):
        body.append(f"{p.result} result;")
    for r in counted:
        if r is first_in:
            continue
        n = pname(r.param.name)
        body.append(f"if ({n}.Length < count)\n                throw new ArgumentException("
                    f"\"{r.param.name} holds \" + {n}.Length + \" elements, \" + count + \" are needed\", "
                    f"nameof({n}));")
    fixes = " ".join(f"fixed ({native_type(r.param)} p{r.param.name} = {pname(r.param.name)})"
                     for r in arrays)
    struct_args = p.of("struct")
    call = f"Native.{f.name}({_call_args(p)})"
    if ret == "void" or p.of("result"):
        stmt = f"{call};"
    else:
        body.append(f"{ret} returned;")
        stmt = f"returned = {_convert(p, call)};"
    body.append(f"{fixes}\n                {stmt}")
    if p.of("result"):
        body.append("return result;")
    elif ret != "void":
        body.append("return returned;")
    inner = "\n".join("            " + line for line in body)
    del struct_args
    return d + f"        public static {ret} {p.method}({params})\n        {{\n{inner}\n        }}\n"


def generate(functions):
    plans = [planmod.make(f) for f in functions]
    out = ["// Generated by bindings/generate.py from include/OrvixMath/orvix_math.h. Do not edit:",
           "// change the C interface and run the generator again.",
           "using System;",
           "using System.Runtime.InteropServices;",
           "",
           "namespace Orvix",
           "{",
           "    /// <summary>The C interface, one declaration per function.</summary>",
           "    internal static unsafe class Native",
           "    {",
           "        internal const string Lib = \"OrvixMath\";",
           ""]
    for f in functions:
        out.append(native_decl(f))
    out.append("    }")
    by_class = {}
    for p in plans:
        if p.kind != "native":
            by_class.setdefault(p.function.cls, []).append(p)
    kinds = {"Math": "static unsafe partial class", "Randomizer": "sealed unsafe partial class"}
    for cls, ps in by_class.items():
        out.append("")
        out.append(f"    public {kinds.get(cls, 'unsafe partial struct')} {cls}")
        out.append("    {")
        members = []
        for p in ps:
            if p.kind == "constant":
                members.append(constant(p))
            elif p.kind in ("operator", "unary", "compare"):
                members.append(operator(p))
            elif p.kind == "array":
                members.append(array_method(p))
            else:
                members.append(method(p))
        out.append("\n".join(members).rstrip("\n"))
        out.append("    }")
    out.append("}")
    return "\n".join(out) + "\n"

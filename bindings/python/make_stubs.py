#!/usr/bin/env python3
"""Writes orvixmath/_orvixmath.pyi, the type stubs, from the built module's signatures.

    PYTHONPATH=<folder holding the built orvixmath> python3 make_stubs.py

Run it after adding a member to the module; tests/test_stubs.py checks that the stubs
name every public member."""

import inspect
import pathlib
import re
import sys

# The built package, not the sources beside this script.
sys.path = [p for p in sys.path if pathlib.Path(p or ".").resolve() != pathlib.Path(__file__).resolve().parent]
import orvixmath._orvixmath as module  # noqa: E402

ARRAY_NAMES = {"points", "vectors", "qua1", "qua2", "mat1", "mat2", "transforms", "local", "parent", "vec1",
               "vec2", "values"}
SIGNATURE = re.compile(r"^(?:\d+\. )?(\w+)\((.*)\) -> (.+)$")


def clean(text):
    text = text.replace("orvixmath._orvixmath.", "")
    text = re.sub(r"\bList\[", "list[", text)
    text = re.sub(r"\bTuple\[", "tuple[", text)
    return text


def parameters(text, array_form):
    out = []
    depth = 0
    piece = ""
    for ch in text:
        depth += ch in "[("
        depth -= ch in "])"
        if ch == "," and depth == 0:
            out.append(piece.strip())
            piece = ""
        else:
            piece += ch
    if piece.strip():
        out.append(piece.strip())
    result = []
    positional_only = False
    for p in out:
        name, _, rest = p.partition(":")
        name = name.strip()
        kind, _, default = rest.partition("=")
        kind = kind.strip()
        if re.fullmatch(r"arg\d+", name):
            positional_only = True
        if kind == "object":
            if name == "out":
                kind = "Optional[numpy.ndarray]"
            elif name in ARRAY_NAMES and array_form:
                kind = "numpy.ndarray"
            elif name == "values":
                kind = "ArrayLike"
            else:
                kind = "Any"
        text = "%s: %s" % (name, kind) if kind else name
        if default:
            text += " = None" if default.strip() == "None" else " = ..."
        result.append(text)
    if positional_only and result:
        result.append("/")
    return ", ".join(result)


def signatures(obj):
    doc = obj.__doc__ or ""
    found = []
    for line in doc.splitlines():
        m = SIGNATURE.match(line.strip())
        if m:
            found.append((m.group(1), clean(m.group(2)), clean(m.group(3))))
    return found


def describe(name, obj, indent, static):
    lines = []
    sigs = signatures(obj)
    overloaded = len(sigs) > 1
    for _, params, result in sigs:
        array_form = "numpy" in result or "out" in params or result == "object"
        if result == "object":
            result = "numpy.ndarray" if array_form else "Any"
        params = parameters(params, array_form)
        if overloaded:
            lines.append(indent + "@overload")
        if static:
            lines.append(indent + "@staticmethod")
        lines.append("%sdef %s(%s) -> %s: ..." % (indent, name, params, result))
    return lines


def main():
    out = ['"""Type stubs of orvixmath._orvixmath (written by make_stubs.py)."""', "",
           "from typing import Any, Optional, overload", "", "import numpy", "from numpy.typing import ArrayLike", "",
           "__version__: str", ""]
    for name, obj in sorted(vars(module).items()):
        if name.startswith("_") or inspect.isclass(obj):
            continue
        out += describe(name, obj, "", False)
    out.append("")
    for name, cls in vars(module).items():
        if not inspect.isclass(cls):
            continue
        out.append("class %s:" % name)
        if cls.__doc__:
            out.append('    """%s"""' % cls.__doc__.strip().splitlines()[0])
        members = vars(cls)
        if "__members__" in members:  # enum
            for value in cls.__members__:
                out.append("    %s: %s" % (value, name))
            out.append("    def __int__(self) -> int: ...")
            out.append("")
            continue
        for attr, value in members.items():
            if isinstance(value, property) and attr not in ("PI", "PI_OVER_2"):
                kind = "float"
                if name == "Plane" and attr == "normal":
                    kind = "Vector3"
                if name == "SQTTransform":
                    kind = {"scale": "Vector3", "rotation": "Quaternion", "translation": "Vector3"}[attr]
                out.append("    %s: %s" % (attr, kind))
        for attr in ("PI", "PI_OVER_2"):
            if attr in members:
                out.append("    %s: float" % attr)
        for attr, value in members.items():
            if attr.startswith("__") and attr not in ("__init__", "__eq__", "__ne__", "__add__", "__sub__", "__mul__",
                                                     "__rmul__", "__truediv__", "__neg__", "__iadd__", "__isub__",
                                                     "__imul__", "__itruediv__", "__repr__", "__copy__",
                                                     "__deepcopy__"):
                continue
            if attr.startswith("_") and not attr.startswith("__"):
                continue
            if isinstance(value, property) or attr in ("PI", "PI_OVER_2"):
                continue
            static = isinstance(value, staticmethod)
            function = getattr(cls, attr)
            if not callable(function):
                continue
            out += describe(attr, function, "    ", static)
        out.append("")
    target = pathlib.Path(__file__).resolve().parent / "orvixmath" / "_orvixmath.pyi"
    target.write_text("\n".join(out) + "\n")
    print("wrote", target)


if __name__ == "__main__":
    sys.exit(main())

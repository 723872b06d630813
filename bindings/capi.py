"""Reads the C interface (include/OrvixMath/orvix_math.h) into a list of functions.

The language bindings are generated from this one description, so a member added to the C
interface reaches C# and JavaScript by running bindings/generate.py again; the binding
tests fail while the generated files are out of date.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

# The C structs and the number of floats each holds.
STRUCTS = {
    "OrvixVector2": ("Vector2", 2),
    "OrvixVector3": ("Vector3", 3),
    "OrvixVector4": ("Vector4", 4),
    "OrvixQuaternion": ("Quaternion", 4),
    "OrvixMatrix": ("Matrix", 16),
    "OrvixPlane": ("Plane", 4),
    "OrvixSQTTransform": ("SQTTransform", 10),
    "OrvixBoundingBox": ("BoundingBox", 6),
    "OrvixBoundingSphere": ("BoundingSphere", 4),
    "OrvixTriangle": ("Triangle", 9),
}

# Class prefixes of the function names, longest first.
CLASSES = [
    ("sqt_transform", "SQTTransform"),
    ("bounding_sphere", "BoundingSphere"),
    ("bounding_box", "BoundingBox"),
    ("triangle", "Triangle"),
    ("quaternion", "Quaternion"),
    ("randomizer", "Randomizer"),
    ("vector2", "Vector2"),
    ("vector3", "Vector3"),
    ("vector4", "Vector4"),
    ("matrix", "Matrix"),
    ("plane", "Plane"),
    ("math", "Math"),
]

# The names a member uses for the object it is called on (C++ `this`).
SELF_NAMES = {"vec", "qua", "mat", "plane", "transform", "randomizer", "box", "sphere", "triangle"}


@dataclass
class Param:
    ctype: str  # normalised: "const OrvixVector3*", "float", "size_t", ...
    name: str

    @property
    def is_pointer(self):
        return self.ctype.endswith("*")

    @property
    def is_const(self):
        return self.ctype.startswith("const ")

    @property
    def base(self):
        """The pointed-to (or plain) type without const and *."""
        return self.ctype.replace("const ", "").rstrip("*").strip()

    @property
    def struct(self):
        """The binding's struct name when this points to one of the structs."""
        info = STRUCTS.get(self.base)
        return info[0] if info and self.is_pointer else None


@dataclass
class Function:
    name: str
    ret: str
    params: list
    doc: str
    cls: str = ""
    member: str = ""
    extra: dict = field(default_factory=dict)


def _normalise(ctype):
    ctype = re.sub(r"\s+", " ", ctype.strip())
    ctype = re.sub(r"\s*\*", "*", ctype)
    return ctype


def _parse_param(text):
    text = _normalise(text)
    if text == "void":
        return None
    m = re.match(r"^(.*?[\s*])(\w+)$", text)
    if not m:
        raise ValueError(f"cannot read parameter: {text!r}")
    return Param(_normalise(m.group(1)), m.group(2))


def _clean_doc(doc):
    doc = re.sub(r"^/\*\*\s?", "", doc.strip())
    doc = re.sub(r"\s*\*/$", "", doc)
    lines = [re.sub(r"^\s*\*\s?", "", line) for line in doc.splitlines()]
    return " ".join(line.strip() for line in lines if line.strip())


def read(header):
    text = Path(header).read_text()
    pattern = re.compile(
        r"(/\*\*(?:(?!\*/).)*\*/)?\s*ORVIX_MATH_API\s+([^;()]*?)\b(orvix_\w+)\s*\(([^;]*?)\)\s*;",
        re.S,
    )
    functions = []
    for m in pattern.finditer(text):
        doc, ret, name, params = m.group(1) or "", m.group(2), m.group(3), m.group(4)
        plist = [p for p in (_parse_param(x) for x in params.split(",")) if p is not None]
        f = Function(name, _normalise(ret), plist, _clean_doc(doc))
        rest = name[len("orvix_"):]
        for prefix, cls in CLASSES:
            if rest.startswith(prefix + "_"):
                f.cls, f.member = cls, rest[len(prefix) + 1:]
                break
        functions.append(f)
    return functions


def pascal(snake):
    parts = snake.split("_")
    out = []
    for p in parts:
        if p in ("lh", "rh", "xy", "xyz", "sqt"):
            out.append(p.upper())
        elif p == "nan":
            out.append("NaN")
        else:
            out.append(p[:1].upper() + p[1:])
    return "".join(out)


def camel(snake):
    s = pascal(snake)
    return s[:1].lower() + s[1:]

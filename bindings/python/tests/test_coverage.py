"""Every function of the C interface has its Python counterpart: orvix_<class>_<name> is
<Class>.<name> (orvix_math_* on Math), unless listed here."""

import re

import orvixmath
from conftest import ROOT

CLASSES = {
    "math": orvixmath.Math, "vector2": orvixmath.Vector2, "vector3": orvixmath.Vector3,
    "vector4": orvixmath.Vector4, "quaternion": orvixmath.Quaternion, "matrix": orvixmath.Matrix,
    "plane": orvixmath.Plane, "sqt_transform": orvixmath.SQTTransform, "randomizer": orvixmath.Randomizer,
    "bounding_box": orvixmath.BoundingBox, "bounding_sphere": orvixmath.BoundingSphere,
    "triangle": orvixmath.Triangle,
}

# C functions whose Python form has another name, or that Python does not need.
SPECIAL = {
    "orvix_math_version": "orvixmath.version()",
    "orvix_math_portable_math": "orvixmath.portable_math()",
    "orvix_randomizer_create": "Randomizer(seed)",
    "orvix_randomizer_create_from_time": "Randomizer()",
    "orvix_randomizer_destroy": "the Randomizer's lifetime",
}
# Print writes to a C stream; Python has repr and str.
PRINTS = re.compile(r"orvix_\w+_print$")


def test_every_c_function_has_a_python_counterpart():
    header = (ROOT / "include" / "OrvixMath" / "orvix_math.h").read_text()
    names = re.findall(r"ORVIX_MATH_API\s+[^;(]*?\b(orvix_\w+)\s*\(", header)
    assert len(names) > 300
    missing = []
    for name in names:
        if name in SPECIAL or PRINTS.match(name):
            continue
        for prefix in sorted(CLASSES, key=len, reverse=True):
            if name.startswith("orvix_%s_" % prefix):
                member = name[len("orvix_%s_" % prefix):]
                if not hasattr(CLASSES[prefix], member):
                    missing.append("%s -> %s.%s" % (name, CLASSES[prefix].__name__, member))
                break
        else:
            missing.append(name + ": no class")
    assert not missing, "C functions without a Python counterpart:\n  " + "\n  ".join(missing)

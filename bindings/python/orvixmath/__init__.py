"""OrvixMath for Python: single-precision 3D math with the same result bits on every platform.

Every function calls the library's C interface, so its results have the bits of the C++
member it is named after. The classes hold float32 values; numpy.asarray(v) views their
components as float32 (a Matrix as shape (4, 4), row by row). The array forms take and
return NumPy float32 arrays without copying.
"""

from ._orvixmath import (  # noqa: F401
    Math,
    Matrix,
    Plane,
    Quaternion,
    Randomizer,
    RotationOrder,
    SQTTransform,
    Vector2,
    Vector3,
    Vector4,
    __version__,
    portable_math,
    version,
)

__all__ = [
    "Math",
    "Matrix",
    "Plane",
    "Quaternion",
    "Randomizer",
    "RotationOrder",
    "SQTTransform",
    "Vector2",
    "Vector3",
    "Vector4",
    "portable_math",
    "version",
]

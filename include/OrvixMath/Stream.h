#pragma once

// Text output of the library's values to a std::ostream, kept apart from the class
// headers so that they do not pull in <ostream>. Each number is written with the
// stream's own settings (precision, fixed or scientific, locale); no arithmetic is
// done, so nothing here depends on the caller's floating-point flags. Output looks
// like "(1, 2, 3)"; a matrix is its four rows in brackets, "((M11, ...), ...)".
//
// To read a value back bit for bit, write it with std::setprecision(9) (or as
// std::hexfloat).

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include <cstddef>
#include <ostream>

namespace Orvix {

namespace detail {

inline std::ostream& WriteTuple(std::ostream& stream, const float* values, std::size_t count)
{
    stream << '(';
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            stream << ", ";
        }
        stream << values[i];
    }
    return stream << ')';
}

} // namespace detail

/// (X, Y)
inline std::ostream& operator<<(std::ostream& stream, const Vector2& vec)
{
    return detail::WriteTuple(stream, vec.data(), 2);
}

/// (X, Y, Z)
inline std::ostream& operator<<(std::ostream& stream, const Vector3& vec)
{
    return detail::WriteTuple(stream, vec.data(), 3);
}

/// (X, Y, Z, W)
inline std::ostream& operator<<(std::ostream& stream, const Vector4& vec)
{
    return detail::WriteTuple(stream, vec.data(), 4);
}

/// (X, Y, Z, W): the scalar part last, as the fields are stored.
inline std::ostream& operator<<(std::ostream& stream, const Quaternion& qua)
{
    return detail::WriteTuple(stream, qua.data(), 4);
}

/// ((M11, M12, M13, M14), (M21, ...), (M31, ...), (M41, ...)): row by row.
inline std::ostream& operator<<(std::ostream& stream, const Matrix& mat)
{
    stream << '(';
    for (std::size_t row = 0; row < 4; ++row) {
        if (row != 0) {
            stream << ", ";
        }
        detail::WriteTuple(stream, mat.data() + 4 * row, 4);
    }
    return stream << ')';
}

/// (Normal.X, Normal.Y, Normal.Z, D)
inline std::ostream& operator<<(std::ostream& stream, const Plane& plane)
{
    const float values[4] = {plane.Normal.X, plane.Normal.Y, plane.Normal.Z, plane.D};
    return detail::WriteTuple(stream, values, 4);
}

/// (Scale, Rotation, Translation), each written as above.
inline std::ostream& operator<<(std::ostream& stream, const SQTTransform& transform)
{
    return stream << '(' << transform.Scale << ", " << transform.Rotation << ", " << transform.Translation << ')';
}

} // namespace Orvix

#pragma once

// The one home of every sine, cosine, tangent and arc function the members use. Each
// takes single-precision arguments and returns a single-precision value; the "D" forms
// are the ones a member documents as evaluated in double precision from the float
// argument and rounded to float once.
//
// With ORVIX_MATH_PORTABLE_MATH (the default) every one of them is the library's own
// correctly rounded function: the exact value rounded once to float is both the best
// single-precision evaluation and the best double evaluation rounded once, so SinF and
// SinD are the same function, and the bits do not depend on the C library. Without
// it they call the C library, the float overloads for SinF and CosF and the double
// functions rounded once for the "D" forms. SinCosF gives SinF and CosF of one angle
// together, the same bits as the two calls.

#include <OrvixMath/Config.h>

#if ORVIX_MATH_PORTABLE_MATH
#  include "crmath/CorrectlyRounded.h"
#else
#  include <cmath>
#endif

namespace Orvix::detail {

#if ORVIX_MATH_PORTABLE_MATH

inline float SinF(float angle)
{
    return CrSin(angle);
}
inline float CosF(float angle)
{
    return CrCos(angle);
}
inline void SinCosF(float angle, float& s, float& c)
{
    CrSinCos(angle, &s, &c);
}
inline float SinD(float value)
{
    return CrSin(value);
}
inline float CosD(float value)
{
    return CrCos(value);
}
inline float TanD(float value)
{
    return CrTan(value);
}
inline float AsinD(float value)
{
    return CrAsin(value);
}
inline float AcosD(float value)
{
    return CrAcos(value);
}
inline float Atan2D(float y, float x)
{
    return CrAtan2(y, x);
}

#else

inline float SinF(float angle)
{
    return std::sin(angle);
}

inline float CosF(float angle)
{
    return std::cos(angle);
}

inline void SinCosF(float angle, float& s, float& c)
{
    s = std::sin(angle);
    c = std::cos(angle);
}

inline float SinD(float value)
{
    return static_cast<float>(std::sin(static_cast<double>(value)));
}

inline float CosD(float value)
{
    return static_cast<float>(std::cos(static_cast<double>(value)));
}

inline float TanD(float value)
{
    return static_cast<float>(std::tan(static_cast<double>(value)));
}

inline float AsinD(float value)
{
    return static_cast<float>(std::asin(static_cast<double>(value)));
}

inline float AcosD(float value)
{
    return static_cast<float>(std::acos(static_cast<double>(value)));
}

inline float Atan2D(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

#endif

} // namespace Orvix::detail

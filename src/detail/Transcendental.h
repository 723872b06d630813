#pragma once

// The one home of every sine, cosine, tangent and arc function the members use. Each
// takes single-precision arguments and returns a single-precision value; the "D" forms
// are the ones a member documents as evaluated in double precision from the float
// argument and rounded to float once.

#include <cmath>

namespace Orvix::detail {

inline float SinF(float angle)
{
    return std::sin(angle);
}

inline float CosF(float angle)
{
    return std::cos(angle);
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

} // namespace Orvix::detail

#pragma once

// The arc tangent, exponentials, logarithms, power and hypotenuse behind Math::Atan ...
// Math::Hypot: the library's own correctly rounded functions with
// ORVIX_MATH_PORTABLE_MATH (the default), the C library's float functions without it.

#include <OrvixMath/Config.h>

#if ORVIX_MATH_PORTABLE_MATH
#  include "crmath/Elementary.h"
#else
#  include <cmath>
#endif

namespace Orvix::detail {

#if ORVIX_MATH_PORTABLE_MATH

inline float AtanF(float x)
{
    return CrAtan(x);
}
inline float ExpF(float x)
{
    return CrExp(x);
}
inline float Exp2F(float x)
{
    return CrExp2(x);
}
inline float LogF(float x)
{
    return CrLog(x);
}
inline float Log2F(float x)
{
    return CrLog2(x);
}
inline float PowF(float x, float y)
{
    return CrPow(x, y);
}
inline float HypotF(float x, float y)
{
    return CrHypot(x, y);
}

#else

inline float AtanF(float x)
{
    return std::atan(x);
}
inline float ExpF(float x)
{
    return std::exp(x);
}
inline float Exp2F(float x)
{
    return std::exp2(x);
}
inline float LogF(float x)
{
    return std::log(x);
}
inline float Log2F(float x)
{
    return std::log2(x);
}
inline float PowF(float x, float y)
{
    return std::pow(x, y);
}
inline float HypotF(float x, float y)
{
    return std::hypot(x, y);
}

#endif

} // namespace Orvix::detail

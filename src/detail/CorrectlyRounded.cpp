// Placeholder implementation: the interface compiles and links while the exact
// evaluation is written. Not yet correctly rounded.

#include "detail/CorrectlyRounded.h"

#include <cmath>

namespace Orvix::detail {

float CrSin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float CrCos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float CrTan(float x) { return static_cast<float>(std::tan(static_cast<double>(x))); }
float CrAsin(float x) { return static_cast<float>(std::asin(static_cast<double>(x))); }
float CrAcos(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
float CrAtan2(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

} // namespace Orvix::detail

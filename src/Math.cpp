/*
 * Scalar helpers for angle conversion, clamping, float classification, interpolation, trigonometry
 * and rounding up to a power of two. Each function works from its arguments and keeps no state
 * here, so calls need no particular order. The interpolation formulas are grouped explicitly, and
 * regrouping them can change the last bits of a result. The trigonometric functions hand their
 * arguments straight to the detail routines.
 */
#include "detail/FloatGuard.h"

#include <OrvixMath/Math.h>

#include "detail/Ordering.h"
#include "detail/Transcendental.h"

#include <cmath>

namespace Orvix {

float Math::ToRadians(float degrees)
{
    return degrees * 0.017453292f;
}

float Math::ToDegrees(float radians)
{
    return radians * 57.29578f;
}

// The comparisons are integer ones (detail::Less), so that no back end can compile a
// clamp into a min/max instruction with other rules for -0 and NaN.
float Math::Clamp(float value, float minValue, float maxValue)
{
    // The upper bound is tested first and so wins when the bounds are reversed: Clamp(5, 10, 1)
    // gives 1.
    if (detail::Less(maxValue, value)) {
        return maxValue;
    }
    if (detail::Less(value, minValue)) {
        return minValue;
    }
    return value;
}

float Math::Clamp01(float value)
{
    if (detail::Less(1.0f, value)) {
        return 1.0f;
    }
    if (detail::Less(value, 0.0f)) {
        return 0.0f;
    }
    return value;
}

bool Math::EqualsFloat(float value1, float value2)
{
    // The band below collapses onto value2 once |value2| >= 4 (and at 2 and 3), so
    // exact equality is tested first to keep equal values equal.
    if (value1 == value2) {
        return true;
    }
    // The tolerance is absolute and both ends are excluded: against 1, the next float above is
    // refused while the next one below passes. NaN fails both comparisons.
    const float epsilon = 1.1920929e-7f;
    const float lo = value2 - epsilon;
    const float hi = value2 + epsilon;
    return value1 > lo && value1 < hi;
}

bool Math::IsNaN(float value)
{
    return std::isnan(static_cast<double>(value));
}

bool Math::IsNaN(double value)
{
    return std::isnan(value);
}

bool Math::IsInf(float value)
{
    return std::isinf(static_cast<double>(value));
}

bool Math::IsInf(double value)
{
    return std::isinf(value);
}

bool Math::IsNaNOrInf(float value)
{
    return !std::isfinite(static_cast<double>(value));
}

bool Math::IsNaNOrInf(double value)
{
    return !std::isfinite(value);
}

// The amount is not clamped, so values outside 0 to 1 extrapolate: Lerp(2, 4, 1.5) gives 5.
float Math::Lerp(float value1, float value2, float amount)
{
    return (value2 - value1) * amount + value1;
}

float Math::QuadAccel(float start, float velocity, float acceleration, float time)
{
    const float accelerated = ((acceleration * 0.5f) * time) * time;
    const float linear = velocity * time + start;
    return accelerated + linear;
}

// A cubic evaluated by Horner's rule. It starts at value1 with slope tangent1 and ends at value2
// with slope tangent2.
float Math::Hermite(float value1, float tangent1, float value2, float tangent2, float amount)
{
    const float c3 = (value1 - value2) * 2.0f + (tangent1 + tangent2);
    const float c2 = ((value2 - value1) * 3.0f - tangent1 * 2.0f) - tangent2;
    return ((c3 * amount + c2) * amount + tangent1) * amount + value1;
}

// The curve runs from value2 at amount 0 to value3 at amount 1; value1 and value4 only shape the
// end slopes m1 and m2.
float Math::CatmullRom(float value1, float value2, float value3, float value4, float amount)
{
    const float m1 = (value3 - value1) * 0.5f;
    const float m2 = (value4 - value2) * 0.5f;
    const float a = ((value2 * 2.0f - value3 * 2.0f) + m1) + m2;
    const float b = ((value3 * 3.0f - value2 * 3.0f) - m1 * 2.0f) - m2;
    const float cubic = ((a * amount) * amount) * amount;
    const float quadratic = (b * amount) * amount;
    return ((cubic + quadratic) + m1 * amount) + value2;
}

float Math::Sin(float angle)
{
    return detail::SinF(angle);
}

float Math::Cos(float angle)
{
    return detail::CosF(angle);
}

float Math::Tan(float angle)
{
    return detail::TanD(angle);
}

float Math::Asin(float value)
{
    return detail::AsinD(value);
}

float Math::Acos(float value)
{
    return detail::AcosD(value);
}

float Math::Atan2(float y, float x)
{
    return detail::Atan2D(y, x);
}

// Gives the smallest power of two not below value, but at least 2: 0 gives 2, 4 stays 4 and 5
// gives 8. Anything above 2^31 gives 0.
unsigned int Math::NextPow2(unsigned int value)
{
    unsigned int p = 2u;
    if (value <= p) {
        return p;
    }
    do {
        // Doubling 0 stays 0, so without this exit a value above 2^31 would loop forever.
        if (p == 0u) {
            break;
        }
        p <<= 1u; // 2^31 doubles to 0, which ends the loop
    } while (value > p);
    return p;
}

} // namespace Orvix

#pragma once

#include <OrvixMath/Config.h>
#include <OrvixMath/Export.h>

namespace Orvix {

/// Scalar helpers shared by every class.
///
/// All arithmetic is single precision in the order documented for each member, so a
/// result has the same bits on every compiler, flag set and processor the library is
/// built for, within the limits the README's "Reproducibility" section states: the
/// process must keep the default floating-point environment (round to nearest, no
/// flush-to-zero), and which NaN a NaN result is may differ. The sine, cosine, tangent
/// and arc functions are the library's own and correctly rounded (ORVIX_MATH_PORTABLE_MATH,
/// on by default), so they do not depend on the platform's C library; square roots are
/// IEEE's, correctly rounded everywhere. Built with ORVIX_MATH_PORTABLE_MATH off, the
/// functions call the C library, and the bits then follow its sin, cos, tan and arc
/// functions.
class ORVIX_MATH_API Math {
public:
    /// 3.1415927f, the float nearest to pi. Usable in constant expressions.
    static constexpr float PI = 3.14159265358979f;
    /// 1.5708f exactly as written: note it is not the float nearest to pi/2 (1.5707964f).
    static constexpr float PIOver2 = 1.5708f;

    /// degrees * 0.017453292f; no range reduction.
    static float ToRadians(float degrees);
    /// radians * 57.29578f; no range reduction.
    static float ToDegrees(float radians);

    /// maxValue if value > maxValue, else minValue if value < minValue, else value.
    /// The upper bound is tested first, so inverted bounds give minValue for every value
    /// not above maxValue; NaN is returned unchanged.
    static float Clamp(float value, float minValue, float maxValue);
    /// Clamp(value, 0, 1); -0 and NaN are returned unchanged.
    static float Clamp01(float value);

    /// True when value1 == value2 (IEEE; NaN equals nothing), or when value1 lies strictly
    /// inside (value2 - 2^-23, value2 + 2^-23) with both bounds rounded to float. The band
    /// is absolute and vanishes for |value2| >= 4; the == test keeps equal values equal.
    static bool EqualsFloat(float value1, float value2);

    /// @name Classification
    /// @{

    /// True for any NaN, quiet or signalling, of either sign.
    static bool IsNaN(float value);
    static bool IsNaN(double value);
    /// @}

    /// @{

    /// True for +inf and -inf only.
    static bool IsInf(float value);
    static bool IsInf(double value);
    /// @}

    /// @{

    /// True when value is not finite: NaN, +inf or -inf.
    static bool IsNaNOrInf(float value);
    static bool IsNaNOrInf(double value);
    /// @}

    /// (value2 - value1) * amount + value1; amount is not limited to [0, 1].
    static float Lerp(float value1, float value2, float amount);
    /// ((acceleration * 0.5) * time) * time + (velocity * time + start).
    static float QuadAccel(float start, float velocity, float acceleration, float time);
    /// Cubic Hermite from value1 (amount 0, slope tangent1) to value2 (amount 1, slope
    /// tangent2), evaluated in nested (Horner) form.
    static float Hermite(float value1, float tangent1, float value2, float tangent2, float amount);
    /// Catmull-Rom segment from value2 (amount 0) to value3 (amount 1).
    static float CatmullRom(float value1, float value2, float value3, float value4, float amount);

    // The sine, cosine, tangent and arc functions that the members use. With
    // ORVIX_MATH_PORTABLE_MATH 1 (the default, see <OrvixMath/Config.h>) each returns the
    // correctly rounded float (to nearest, ties to even) of the exact function at its
    // float argument, computed by the library itself, so the bits are the same on every
    // platform, with the special values of C99 Annex F. With ORVIX_MATH_PORTABLE_MATH 0
    // they call the C library: Sin and Cos the float overloads of std::sin and std::cos,
    // the others the double functions of the float argument, rounded to float once.
    // Annex F's values are promised, not its floating-point exception flags: a call may
    // raise FE_UNDERFLOW or FE_INEXACT where the exact operation would not, or leave one
    // unraised (the README says why).

    /// Sine of an angle in radians, correctly rounded: the float nearest (ties to even) to
    /// the exact sine of the float argument, the same bits on every platform (with
    /// ORVIX_MATH_PORTABLE_MATH off, std::sin(float) instead). Keeps the sign of a zero;
    /// NaN for +-inf and NaN.
    static float Sin(float angle);
    /// Cosine of an angle in radians, correctly rounded (the float nearest to the exact
    /// cosine; with ORVIX_MATH_PORTABLE_MATH off, std::cos(float)). NaN for +-inf and NaN.
    static float Cos(float angle);
    /// Tangent of an angle in radians, correctly rounded (the float nearest to the exact
    /// tangent; with ORVIX_MATH_PORTABLE_MATH off, the C library's double tan rounded to
    /// float). Keeps the sign of a zero; NaN for +-inf and NaN.
    static float Tan(float angle);
    /// Arc sine in [-pi/2, pi/2], correctly rounded (with ORVIX_MATH_PORTABLE_MATH off, the
    /// C library's double asin rounded to float). Keeps the sign of a zero; NaN outside
    /// [-1, 1].
    static float Asin(float value);
    /// Arc cosine in [0, pi], correctly rounded (with ORVIX_MATH_PORTABLE_MATH off, the C
    /// library's double acos rounded to float). NaN outside [-1, 1].
    static float Acos(float value);
    /// The angle of the point (x, y) in [-pi, pi], correctly rounded (with
    /// ORVIX_MATH_PORTABLE_MATH off, the C library's double atan2 rounded to float). The
    /// signs of zeros select the quadrant (Atan2(+0, -0) = pi, Atan2(-0, -0) = -pi), and
    /// infinities give the limits.
    static float Atan2(float y, float x);

    /// Smallest power of two >= value, at least 2; 0 for values above 2^31.
    static unsigned int NextPow2(unsigned int value);
};

} // namespace Orvix

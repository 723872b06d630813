#pragma once

#include <OrvixMath/Config.h>
#include <OrvixMath/Export.h>

#include <cstddef>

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

    /// @name Array forms of the sine, cosine, tangent and arc functions
    /// out[i] = Sin(in[i]) and likewise for i < count, bit for bit the single calls'
    /// results (one correctly rounded float per input, however it is evaluated; with
    /// ORVIX_MATH_PORTABLE_MATH 0 a loop over the single calls). The fast paths run
    /// several elements per instruction on the widest instruction set the CPU has,
    /// chosen when the library is loaded. out may be in (or y, or x) exactly, not
    /// otherwise overlap it; count 0 touches nothing.
    /// @{
    static void Sin(float* out, const float* in, std::size_t count);
    static void Cos(float* out, const float* in, std::size_t count);
    static void Tan(float* out, const float* in, std::size_t count);
    static void Asin(float* out, const float* in, std::size_t count);
    static void Acos(float* out, const float* in, std::size_t count);
    /// out[i] = Atan2(y[i], x[i]).
    static void Atan2(float* out, const float* y, const float* x, std::size_t count);
    /// @}
    // The arc tangent, exponentials, logarithms, power and hypotenuse, for the caller's
    // own damping, easing and angle code. Like Sin ... Atan2, with ORVIX_MATH_PORTABLE_MATH
    // 1 each returns the correctly rounded float of the exact function, computed by the
    // library itself (the same bits on every platform), with the special values of C99
    // Annex F; with ORVIX_MATH_PORTABLE_MATH 0 they call the C library's float functions
    // (std::atan(float), std::exp(float), ...).

    /// Arc tangent in [-pi/2, pi/2]; keeps the sign of a zero, +-pi/2 (rounded) for +-inf.
    static float Atan(float value);
    /// e^value; +inf above 88.72284, +0 from -104 down, subnormal results rounded correctly.
    static float Exp(float value);
    /// 2^value; exact for integers, +inf from 128 up, +0 from -150 down.
    static float Exp2(float value);
    /// Natural logarithm; -inf for +-0, NaN for negative values (-inf included), +0 for 1.
    static float Log(float value);
    /// Base-2 logarithm; exact for powers of two, -inf for +-0, NaN for negative values.
    static float Log2(float value);
    /// x^y, exact results (3^2, 4^0.5) and those halfway between two floats included.
    /// Pow(x, +-0) = 1 and Pow(1, y) = 1 even for NaN, Pow(-1, +-inf) = 1, Pow(+-0, y) =
    /// +-inf for negative odd integers y (+inf for other negative y), a negative x gives
    /// NaN unless y is an integer, and a negative result for odd integers y.
    static float Pow(float x, float y);
    /// sqrt(x^2 + y^2) without overflow or underflow in between; +inf when either is
    /// infinite (even if the other is NaN).
    static float Hypot(float x, float y);

    // Array forms: the same bits as the single calls for i < count. out may be one of the
    // inputs (the same array), but no other overlap.

    /// out[i] = Atan(in[i]).
    static void Atan(float* out, const float* in, std::size_t count);
    /// out[i] = Exp(in[i]).
    static void Exp(float* out, const float* in, std::size_t count);
    /// out[i] = Exp2(in[i]).
    static void Exp2(float* out, const float* in, std::size_t count);
    /// out[i] = Log(in[i]).
    static void Log(float* out, const float* in, std::size_t count);
    /// out[i] = Log2(in[i]).
    static void Log2(float* out, const float* in, std::size_t count);
    /// out[i] = Pow(x[i], y[i]).
    static void Pow(float* out, const float* x, const float* y, std::size_t count);
    /// out[i] = Hypot(x[i], y[i]).
    static void Hypot(float* out, const float* x, const float* y, std::size_t count);

    /// What the calling thread's floating-point environment changes in the library's
    /// results: all false is the environment they assume (round to nearest, subnormal
    /// results and operands kept). See CheckFloatEnvironment and FloatEnvironmentGuard.
    struct FloatEnvironment {
        /// The rounding mode is not to nearest (fegetround(), and on x86 MXCSR, on
        /// AArch64 FPCR, which the library's arithmetic follows).
        bool roundingNotToNearest;
        /// Subnormal results are flushed to zero (x86 MXCSR.FZ, AArch64 FPCR.FZ or FIZ),
        /// as the start-up code of a program linked with -ffast-math sets it.
        bool flushToZero;
        /// Subnormal operands are read as zero (x86 MXCSR.DAZ).
        bool denormalsAreZero;
        /// True when nothing differs.
        bool IsDefault() const { return !roundingNotToNearest && !flushToZero && !denormalsAreZero; }
    };
    /// The calling thread's environment, compared with the one the results assume.
    static FloatEnvironment CheckFloatEnvironment();

    /// Sets the environment the results assume (round to nearest, no flush-to-zero, no
    /// denormals-are-zero) for the calling thread for its lifetime, for example around a
    /// simulation step, and restores the caller's on destruction. Exception flags raised
    /// inside stay raised; exception traps are left as they are.
    class ORVIX_MATH_API FloatEnvironmentGuard {
    public:
        /// Saves the calling thread's environment and sets the default one.
        FloatEnvironmentGuard();
        /// Restores the environment saved by the constructor.
        ~FloatEnvironmentGuard();
        FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
        FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

    private:
        int rounding_;               // fegetround() of the caller
        unsigned long long control_; // MXCSR or FPCR of the caller (0 where there is none)
    };

    /// Smallest power of two >= value, at least 2; 0 for values above 2^31.
    static unsigned int NextPow2(unsigned int value);
};

} // namespace Orvix

// The floating-point environment the library's results assume: round to nearest, subnormal
// operands and results kept. fegetround/fesetround cover the rounding mode everywhere; the
// flush-to-zero and denormals-are-zero controls live in registers the C library does not
// reach: MXCSR on x86 (SSE arithmetic), FPCR on AArch64.

#include "detail/FloatGuard.h"
#include <OrvixMath/Math.h>

#include <cfenv>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  include <xmmintrin.h>
#  define ORVIX_MATH_ENV_MXCSR 1
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
#  define ORVIX_MATH_ENV_FPCR 1
#endif

namespace Orvix {
namespace {

#if defined(ORVIX_MATH_ENV_MXCSR)
constexpr unsigned long long kFlushToZero = 0x8000u;    // MXCSR.FZ
constexpr unsigned long long kDenormalsAreZero = 0x40u; // MXCSR.DAZ
constexpr unsigned long long kRounding = 0x6000u;       // MXCSR.RC (0: to nearest)
constexpr unsigned long long kStatusFlags = 0x3fu;      // sticky exception flags

unsigned long long ReadControl()
{
    return _mm_getcsr();
}
void WriteControl(unsigned long long value)
{
    _mm_setcsr(static_cast<unsigned int>(value));
}
#elif defined(ORVIX_MATH_ENV_FPCR)
constexpr unsigned long long kFlushToZero = (1ull << 24) | (1ull << 1); // FPCR.FZ, FPCR.FIZ
constexpr unsigned long long kDenormalsAreZero = 0u;
constexpr unsigned long long kRounding = 3ull << 22; // FPCR.RMode
constexpr unsigned long long kStatusFlags = 0u;      // in FPSR, untouched

unsigned long long ReadControl()
{
    unsigned long long value;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(value));
    return value;
}
void WriteControl(unsigned long long value)
{
    __asm__ __volatile__("msr fpcr, %0" : : "r"(value));
}
#else
constexpr unsigned long long kFlushToZero = 0u;
constexpr unsigned long long kDenormalsAreZero = 0u;
constexpr unsigned long long kRounding = 0u;
constexpr unsigned long long kStatusFlags = 0u;

unsigned long long ReadControl()
{
    return 0u;
}
void WriteControl(unsigned long long) {}
#endif

} // namespace

Math::FloatEnvironment Math::CheckFloatEnvironment()
{
    const unsigned long long control = ReadControl();
    FloatEnvironment environment{};
    environment.roundingNotToNearest = std::fegetround() != FE_TONEAREST || (control & kRounding) != 0u;
    environment.flushToZero = (control & kFlushToZero) != 0u;
    environment.denormalsAreZero = (control & kDenormalsAreZero) != 0u;
    return environment;
}

Math::FloatEnvironmentGuard::FloatEnvironmentGuard() : rounding_(std::fegetround()), control_(ReadControl())
{
    std::fesetround(FE_TONEAREST);
    WriteControl(ReadControl() & ~(kFlushToZero | kDenormalsAreZero | kRounding));
}

Math::FloatEnvironmentGuard::~FloatEnvironmentGuard()
{
    // The caller's rounding mode and controls; the exception flags raised meanwhile stay.
    std::fesetround(rounding_);
    WriteControl((control_ & ~kStatusFlags) | (ReadControl() & kStatusFlags));
}

} // namespace Orvix

// The array forms of Math's sine, cosine, tangent and arc functions, and the scalar table
// of their kernels (loops over the scalar functions, the reference of the wider tables).
#include "detail/FunctionKernels.h"
#include "detail/Transcendental.h"

#include <OrvixMath/Math.h>

namespace Orvix {
namespace detail {
namespace {

template <float (*kFunction)(float)>
void Loop(float* out, const float* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = kFunction(in[i]);
    }
}

template <float (*kFunction)(float, float)>
void Loop2(float* out, const float* y, const float* x, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = kFunction(y[i], x[i]);
    }
}

} // namespace

const FunctionKernels ScalarFunctions = {
    "scalar", Loop<CrSin>, Loop<CrCos>, Loop<CrTan>, Loop<CrAsin>, Loop<CrAcos>, Loop2<CrAtan2>,
};

} // namespace detail

#if ORVIX_MATH_PORTABLE_MATH

void Math::Sin(float* out, const float* in, std::size_t count) { detail::Functions().sin(out, in, count); }
void Math::Cos(float* out, const float* in, std::size_t count) { detail::Functions().cos(out, in, count); }
void Math::Tan(float* out, const float* in, std::size_t count) { detail::Functions().tan(out, in, count); }
void Math::Asin(float* out, const float* in, std::size_t count) { detail::Functions().asin(out, in, count); }
void Math::Acos(float* out, const float* in, std::size_t count) { detail::Functions().acos(out, in, count); }

void Math::Atan2(float* out, const float* y, const float* x, std::size_t count)
{
    detail::Functions().atan2(out, y, x, count);
}

#else

// The C library's functions, as the single calls use them.
void Math::Sin(float* out, const float* in, std::size_t count) { detail::Loop<detail::SinF>(out, in, count); }
void Math::Cos(float* out, const float* in, std::size_t count) { detail::Loop<detail::CosF>(out, in, count); }
void Math::Tan(float* out, const float* in, std::size_t count) { detail::Loop<detail::TanD>(out, in, count); }
void Math::Asin(float* out, const float* in, std::size_t count) { detail::Loop<detail::AsinD>(out, in, count); }
void Math::Acos(float* out, const float* in, std::size_t count) { detail::Loop<detail::AcosD>(out, in, count); }

void Math::Atan2(float* out, const float* y, const float* x, std::size_t count)
{
    detail::Loop2<detail::Atan2D>(out, y, x, count);
}

#endif

} // namespace Orvix

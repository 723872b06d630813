// The array forms of Math's sine, cosine, tangent and arc functions, and the scalar table
// of their kernels (loops over the scalar functions, the reference of the wider tables).
#include "detail/FloatGuard.h"
#include "crmath/CorrectlyRounded.h"
#include "detail/FixedOrder.h"
#include "kernels/FunctionKernels.h"
#include "detail/Transcendental.h"

#include <OrvixMath/Math.h>
#include <OrvixMath/Quaternion.h>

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

// Quaternion::Slerp's single formula, in blocks: the dot products and the choice of arc
// per element, then one array arc cosine and one array sine of the three angles of every
// element (theta, (1 - amount) theta, theta amount), then the weights and the blend, each
// in the single call's order. The correctly rounded functions give the single calls' bits,
// so every element is the single Slerp's. Elements blended linearly take the arc cosine
// of 0 and drop it.
void SlerpArray(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count, float amount)
{
    constexpr std::size_t kBlock = 64;
    const FunctionKernels& functions = Functions();
    float cosine[kBlock];
    float theta[kBlock];
    float angles[3 * kBlock];
    unsigned char kind[kBlock]; // bit 0: flip, bit 1: linear
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t n = count - start < kBlock ? count - start : kBlock;
        for (std::size_t k = 0; k < n; ++k) {
            float d = Dot4(qua1[start + k], qua2[start + k]);
            const bool flip = d < 0.0f; // a NaN d is not flipped
            if (flip) {
                d = -d;
            }
            const bool linear = d > 0.999999f;
            kind[k] = static_cast<unsigned char>((flip ? 1u : 0u) | (linear ? 2u : 0u));
            cosine[k] = linear ? 0.0f : d;
        }
        functions.acos(theta, cosine, n);
        for (std::size_t k = 0; k < n; ++k) {
            angles[3 * k] = theta[k];
            angles[3 * k + 1] = (1.0f - amount) * theta[k];
            angles[3 * k + 2] = theta[k] * amount;
        }
        functions.sin(angles, angles, 3 * n);
        for (std::size_t k = 0; k < n; ++k) {
            float s1;
            float s2;
            if ((kind[k] & 2u) != 0u) {
                s1 = 1.0f - amount;
                s2 = amount;
            } else {
                const float r = 1.0f / angles[3 * k];
                s1 = angles[3 * k + 1] * r;
                s2 = angles[3 * k + 2] * r;
            }
            if ((kind[k] & 1u) != 0u) {
                s2 = -s2;
            }
            const Quaternion a = qua1[start + k];
            const Quaternion b = qua2[start + k];
            out[start + k] =
                Quaternion(b.X * s2 + a.X * s1, b.Y * s2 + a.Y * s1, b.Z * s2 + a.Z * s1, b.W * s2 + a.W * s1);
        }
    }
}

} // namespace detail

#if ORVIX_MATH_PORTABLE_MATH

// clang-format off
void Math::Sin(float* out, const float* in, std::size_t count) { detail::Functions().sin(out, in, count); }
void Math::Cos(float* out, const float* in, std::size_t count) { detail::Functions().cos(out, in, count); }
void Math::Tan(float* out, const float* in, std::size_t count) { detail::Functions().tan(out, in, count); }
void Math::Asin(float* out, const float* in, std::size_t count) { detail::Functions().asin(out, in, count); }
void Math::Acos(float* out, const float* in, std::size_t count) { detail::Functions().acos(out, in, count); }
// clang-format on

void Math::Atan2(float* out, const float* y, const float* x, std::size_t count)
{
    detail::Functions().atan2(out, y, x, count);
}

#else

// The C library's functions, as the single calls use them.
// clang-format off
void Math::Sin(float* out, const float* in, std::size_t count) { detail::Loop<detail::SinF>(out, in, count); }
void Math::Cos(float* out, const float* in, std::size_t count) { detail::Loop<detail::CosF>(out, in, count); }
void Math::Tan(float* out, const float* in, std::size_t count) { detail::Loop<detail::TanD>(out, in, count); }
void Math::Asin(float* out, const float* in, std::size_t count) { detail::Loop<detail::AsinD>(out, in, count); }
void Math::Acos(float* out, const float* in, std::size_t count) { detail::Loop<detail::AcosD>(out, in, count); }
// clang-format on

void Math::Atan2(float* out, const float* y, const float* x, std::size_t count)
{
    detail::Loop2<detail::Atan2D>(out, y, x, count);
}

#endif

} // namespace Orvix

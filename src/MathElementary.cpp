// Math::Atan ... Math::Hypot and their array forms.

#include "detail/FloatGuard.h"
#include <OrvixMath/Math.h>

#include "detail/Elementary.h"

namespace Orvix {

// The single forms call the same detail functions that the array forms below receive as template
// arguments, so a change there reaches both.
float Math::Atan(float value)
{
    return detail::AtanF(value);
}
float Math::Exp(float value)
{
    return detail::ExpF(value);
}
float Math::Exp2(float value)
{
    return detail::Exp2F(value);
}
float Math::Log(float value)
{
    return detail::LogF(value);
}
float Math::Log2(float value)
{
    return detail::Log2F(value);
}
float Math::Pow(float x, float y)
{
    return detail::PowF(x, y);
}
float Math::Hypot(float x, float y)
{
    return detail::HypotF(x, y);
}

// Loops over the single functions: element i is read before out[i] is written, so out
// may be an input array itself.
namespace {

// The function is a template argument, fixed at compile time, so the compiler can inline it into
// the loop. A count of 0 writes nothing. Overlap other than out == in is another matter: with out
// = in + 1, writing out[0] replaces in[1] before it is read.
template <float (*kFunction)(float)>
void Unary(float* out, const float* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = kFunction(in[i]);
    }
}

// Elements are paired by index, so x and y must each hold count values; out may be either of them.
template <float (*kFunction)(float, float)>
void Binary(float* out, const float* x, const float* y, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = kFunction(x[i], y[i]);
    }
}

} // namespace

// clang-format off
void Math::Atan(float* out, const float* in, std::size_t count) { Unary<detail::AtanF>(out, in, count); }
void Math::Exp(float* out, const float* in, std::size_t count) { Unary<detail::ExpF>(out, in, count); }
void Math::Exp2(float* out, const float* in, std::size_t count) { Unary<detail::Exp2F>(out, in, count); }
void Math::Log(float* out, const float* in, std::size_t count) { Unary<detail::LogF>(out, in, count); }
void Math::Log2(float* out, const float* in, std::size_t count) { Unary<detail::Log2F>(out, in, count); }
// clang-format on

void Math::Pow(float* out, const float* x, const float* y, std::size_t count)
{
    Binary<detail::PowF>(out, x, y, count);
}

// Like Pow above, x[i] goes in as the first argument and y[i] as the second.
void Math::Hypot(float* out, const float* x, const float* y, std::size_t count)
{
    Binary<detail::HypotF>(out, x, y, count);
}

} // namespace Orvix

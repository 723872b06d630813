#pragma once

// The library's own sine, cosine, tangent and arc functions. Each returns the correctly
// rounded float (to nearest, ties to even) of the exact function at its float
// argument(s), for every input, with the special values of C99 Annex F. They use only
// IEEE addition, subtraction, multiplication, division, square root and integer
// operations, so their bits are the same on every IEEE-754 platform.

namespace Orvix::detail {

float CrSin(float x);
float CrCos(float x);
// CrSin(x) and CrCos(x), bit for bit, sharing the argument reduction.
void CrSinCos(float x, float* s, float* c);
float CrTan(float x);
float CrAsin(float x);
float CrAcos(float x);
float CrAtan2(float y, float x);

} // namespace Orvix::detail

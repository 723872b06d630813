#pragma once

// The library's own arc tangent, exponentials, logarithms, power and hypotenuse. Like
// the functions of CorrectlyRounded.h, each returns the correctly rounded float (to
// nearest, ties to even) of the exact function at its float argument(s), for every
// input, with the special values of C99 Annex F, from IEEE addition, subtraction,
// multiplication, division, square root and integer operations only.

namespace Orvix::detail {

float CrAtan(float x);
float CrExp(float x);
float CrExp2(float x);
float CrLog(float x);
float CrLog2(float x);
float CrPow(float x, float y);
float CrHypot(float x, float y);

} // namespace Orvix::detail

// The library's own correctly rounded arc tangent, exponentials, logarithms, power and
// hypotenuse against the C library's float functions (atanf, expf, exp2f, logf, log2f,
// powf, hypotf), on the same inputs.
//
// Inputs: arc tangent arguments uniform in [-10, 10]; exponents uniform in [-20, 20];
// logarithm arguments log-uniform in [1e-6, 1e6]; pow bases log-uniform in [1e-3, 1e3]
// with exponents uniform in [-4, 4]; hypotenuse operands uniform in [-100, 100].

#include "FunctionRuns.h"

#include "crmath/Elementary.h"

#include <cmath>

namespace {

using namespace OrvixBench;

// Input columns of kCount values. base pairs with exponent and hx with hy by index; exp serves
// both exponentials and log both logarithms.
struct Data {
    std::vector<float> atan, exp, log, base, exponent, hx, hy;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x456c656du);
        for (std::size_t i = 0; i < kCount; ++i) {
            d.atan.push_back(in.Uniform(-10.0f, 10.0f));
            // The range keeps both exponentials well inside float: e^20 is about 4.9e8 and 2^20 is
            // 1048576, so neither overflows.
            d.exp.push_back(in.Uniform(-20.0f, 20.0f));
            // Raising 10 to a uniform exponent gives each decade equal weight and keeps the
            // argument above zero, where the logarithm is finite. A draw of -3 gives 0.001.
            d.log.push_back(std::pow(10.0f, in.Uniform(-6.0f, 6.0f)));
            // Bases must be positive, because a negative base with a fractional exponent yields
            // NaN. The extremes, 1000^4 = 1e12 and 1000^-4 = 1e-12, still fit a normal float.
            d.base.push_back(std::pow(10.0f, in.Uniform(-3.0f, 3.0f)));
            d.exponent.push_back(in.Uniform(-4.0f, 4.0f));
            d.hx.push_back(in.Uniform(-100.0f, 100.0f));
            d.hy.push_back(in.Uniform(-100.0f, 100.0f));
        }
        return d;
    }();
    return data;
}

// This and the wrappers after it pass floats, so the float overloads are chosen and no double
// arithmetic is requested. They also give each overloaded standard function one plain signature
// usable as a template argument.
float LibAtan(float v)
{
    return std::atan(v);
}
float LibExp(float v)
{
    return std::exp(v);
}
float LibExp2(float v)
{
    return std::exp2(v);
}
float LibLog(float v)
{
    return std::log(v);
}
float LibLog2(float v)
{
    return std::log2(v);
}
float LibPow(float x, float y)
{
    return std::pow(x, y);
}
float LibHypot(float x, float y)
{
    return std::hypot(x, y);
}

// The columns exist only at run time and cannot be template arguments, so accessor functions stand
// for them. The data is built when an accessor is first called, not when a benchmark is
// registered.
const std::vector<float>& AtanIn()
{
    return GetData().atan;
}
const std::vector<float>& ExpIn()
{
    return GetData().exp;
}
const std::vector<float>& LogIn()
{
    return GetData().log;
}

// In() is evaluated before TimeUnary is entered, so building the data on a first call stays
// outside its timing.
template <float (*F)(float), const std::vector<float>& (*In)()>
void Unary(benchmark::State& state)
{
    TimeUnary<F>(state, In());
}

template <float (*F)(float, float)>
void Power(benchmark::State& state)
{
    const Data& d = GetData();
    TimeBinary<F>(state, d.base, d.exponent);
}

template <float (*F)(float, float)>
void Hypotenuse(benchmark::State& state)
{
    const Data& d = GetData();
    TimeBinary<F>(state, d.hx, d.hy);
}

template <float (*Own)(float), float (*Lib)(float), const std::vector<float>& (*In)()>
std::vector<PeerError> CompareUnary()
{
    return CompareWithCLibrary<Own, Lib>(In());
}

// kPow selects the operand pair: base and exponent when true, the two hypotenuse sides when false.
// Only the chosen comparison runs, though both are compiled.
template <float (*Own)(float, float), float (*Lib)(float, float), bool kPow>
std::vector<PeerError> CompareBinary()
{
    const Data& d = GetData();
    return kPow ? CompareWithCLibrary<Own, Lib>(d.base, d.exponent) : CompareWithCLibrary<Own, Lib>(d.hx, d.hy);
}

using namespace Orvix::detail;

BENCHMARK(Unary<CrAtan, AtanIn>)->Name("Atan/OrvixMath");
BENCHMARK(Unary<LibAtan, AtanIn>)->Name("Atan/CLibrary");
BENCHMARK(Unary<CrExp, ExpIn>)->Name("Exp/OrvixMath");
BENCHMARK(Unary<LibExp, ExpIn>)->Name("Exp/CLibrary");
BENCHMARK(Unary<CrExp2, ExpIn>)->Name("Exp2/OrvixMath");
BENCHMARK(Unary<LibExp2, ExpIn>)->Name("Exp2/CLibrary");
BENCHMARK(Unary<CrLog, LogIn>)->Name("Log/OrvixMath");
BENCHMARK(Unary<LibLog, LogIn>)->Name("Log/CLibrary");
BENCHMARK(Unary<CrLog2, LogIn>)->Name("Log2/OrvixMath");
BENCHMARK(Unary<LibLog2, LogIn>)->Name("Log2/CLibrary");
BENCHMARK(Power<CrPow>)->Name("Pow/OrvixMath");
BENCHMARK(Power<LibPow>)->Name("Pow/CLibrary");
BENCHMARK(Hypotenuse<CrHypot>)->Name("Hypot/OrvixMath");
BENCHMARK(Hypotenuse<LibHypot>)->Name("Hypot/CLibrary");

constexpr double kTolerance = 1e-6;
// The accessor given here should be the one the matching benchmark uses, so that the check covers
// the timed inputs. Registrations run left to right before main and stop at the first that returns
// false.
const bool checked = RegisterCheck("Atan", kTolerance, CompareUnary<CrAtan, LibAtan, AtanIn>) &&
                     RegisterCheck("Exp", kTolerance, CompareUnary<CrExp, LibExp, ExpIn>) &&
                     RegisterCheck("Exp2", kTolerance, CompareUnary<CrExp2, LibExp2, ExpIn>) &&
                     RegisterCheck("Log", kTolerance, CompareUnary<CrLog, LibLog, LogIn>) &&
                     RegisterCheck("Log2", kTolerance, CompareUnary<CrLog2, LibLog2, LogIn>) &&
                     RegisterCheck("Pow", kTolerance, CompareBinary<CrPow, LibPow, true>) &&
                     RegisterCheck("Hypot", kTolerance, CompareBinary<CrHypot, LibHypot, false>);

} // namespace

// orvix-crcheck: proves the library's own sine, cosine, tangent, arc sine and arc cosine
// correctly rounded on every float input, and checks the two-argument arc tangent on a
// seeded sample of pairs, against MPFR.
//
// Over all inputs, the negative half of sine, cosine, tangent and arc sine is checked
// by exact symmetry with the positive half (these functions are exactly odd or even, and
// so is MPFR), NaN inputs by giving NaN; every other input against MPFR.
//
// Each reference value is MPFR's result at 80 bits, rounded to nearest. Rounding that to
// float is the correctly rounded float unless it lies exactly halfway between two
// floats; MPFR's ternary value then says on which side the exact value lies. The same
// 80-bit value measures how close the exact result comes to a rounding boundary (in
// float ulps), so the hardest cases can be reported.
//
// "sincos" needs no MPFR: it checks that CrSinCos gives exactly CrSin and CrCos (the
// sine checked against the sine, the cosine against the cosine), on every input too.
//
// "--lanes" needs no MPFR either: it runs the inputs through each table of array forms
// the machine can run (scalar, sse2, avx2, avx512 on x86-64; scalar, neon on AArch64),
// whose lanes evaluate the fast paths and leave the rest to the scalar function, and
// compares every result with the scalar function's (bits; NaN matches NaN): all 2^32
// floats per one-argument function (or --range, --sample), the seeded pairs for atan2.
//
// Usage: orvix-crcheck [options]
//   --functions=LIST  comma-separated from sin,cos,tan,asin,acos,atan2,sincos
//                     (default: all)
//   --threads=N       worker threads (default 8)
//   --sample=N        check N seeded random inputs per one-argument function instead
//                     of all 2^32
//   --range=LO:HI     only one-argument inputs whose bit patterns lie in [LO, HI) (hex):
//                     all of them, or N drawn from them with --sample
//   --pairs=N         arc tangent pairs (default 100000000)
//   --seed=S          seed of the samples (default 1)
//   --hardest=K       hardest cases reported per function (default 12)
//   --lanes           the array forms' lane paths against the scalar functions
// Exit status 0 when no result is wrong, 1 otherwise.

#include "Harness.h"
#include "crmath/CorrectlyRounded.h"
#include "kernels/FunctionKernels.h"

#include <mpfr.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace crcheck;

using Orvix::detail::CrAcos;
using Orvix::detail::CrAsin;
using Orvix::detail::CrAtan2;
using Orvix::detail::CrCos;
using Orvix::detail::CrSin;
using Orvix::detail::CrSinCos;
using Orvix::detail::CrTan;

constexpr mpfr_prec_t kPrecision = 80;

enum Function { kSin, kCos, kTan, kAsin, kAcos, kAtan2, kSinCos, kFunctionCount };
const char* const kNames[kFunctionCount] = {"sin", "cos", "tan", "asin", "acos", "atan2", "sincos"};

// The functions checked against MPFR, by Function (sincos is checked against sin and cos).
const Checked kChecked[kSinCos] = {{CrSin, mpfr_sin, nullptr, nullptr},   {CrCos, mpfr_cos, nullptr, nullptr},
                                   {CrTan, mpfr_tan, nullptr, nullptr},   {CrAsin, mpfr_asin, nullptr, nullptr},
                                   {CrAcos, mpfr_acos, nullptr, nullptr}, {nullptr, nullptr, CrAtan2, mpfr_atan2}};

float Own(Function f, float a, float b)
{
    return crcheck::Own(kChecked[f], a, b);
}

float Expected(Reference& ref, Function f, float a, float b, double& hardness)
{
    return crcheck::Expected(ref, kChecked[f], a, b, hardness);
}

// A seeded arc tangent pair: every quadrant and sign of zero, infinities, NaN,
// subnormals, extreme ratios, y close to +-x, and quotients exactly halfway between
// floats (subnormal and tiny normal ones), where the arc tangent is just below them.
void Atan2Pair(std::uint64_t& state, float& y, float& x)
{
    const std::uint64_t r = SplitMix(state);
    const std::uint32_t lo = static_cast<std::uint32_t>(r);
    const std::uint32_t hi = static_cast<std::uint32_t>(r >> 32);
    const std::uint32_t signs = (hi & 3u);
    const std::uint32_t kind = (hi >> 2) % 16u;
    const std::uint64_t r2 = SplitMix(state);
    const std::uint32_t lo2 = static_cast<std::uint32_t>(r2);
    const std::uint32_t hi2 = static_cast<std::uint32_t>(r2 >> 32);
    auto uniformBits = [](std::uint32_t bits) { return FromBits(bits); };
    auto finite = [](std::uint32_t bits) { return Finite(bits); };
    switch (kind) {
    case 0: // raw bit patterns: NaN, infinities, zeros rarely, subnormals
    case 1:
        y = uniformBits(lo);
        x = uniformBits(lo2);
        break;
    case 2: // special operands against anything
    {
        const float specials[6] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, FromBits(1)};
        y = (hi2 & 1u) ? specials[lo % 6u] : finite(lo);
        x = (hi2 & 1u) ? finite(lo2) : specials[lo2 % 6u];
        if ((hi2 & 6u) == 0u) {
            y = specials[lo % 6u];
            x = specials[lo2 % 6u];
        }
        break;
    }
    case 3: // y close to +-x
    {
        x = finite(lo);
        const std::uint32_t steps = hi2 % 64u;
        const std::uint32_t xb = Bits(x);
        const std::uint32_t yb = (hi2 & 64u) ? xb + steps : (xb >= steps ? xb - steps : xb);
        y = FromBits(yb & 0x7fffffffu);
        break;
    }
    case 4: // subnormal y or x
        y = FromBits(lo & 0x807fffffu);
        x = (hi2 & 1u) ? FromBits(lo2 & 0x807fffffu) : finite(lo2);
        if (hi2 & 2u) {
            std::swap(x, y);
        }
        break;
    case 5: // extreme ratios
    {
        const std::uint32_t e1 = 1u + (hi2 % 30u), e2 = 224u + (hi2 >> 8) % 30u;
        y = FromBits((e1 << 23) | (lo & 0x007fffffu));
        x = FromBits((e2 << 23) | (lo2 & 0x007fffffu));
        if (hi2 & 0x10000u) {
            std::swap(x, y);
        }
        break;
    }
    case 6: // quotient exactly halfway between two subnormal floats
    case 7: {
        // y = (2k + 1) 2^-150 * x with x = a 2^e, a odd and (2k + 1) a < 2^24.
        const std::uint32_t aBits = 1u + (hi2 % 12u);
        const std::uint32_t a = (lo2 & ((1u << aBits) - 1u)) | 1u;
        const std::uint32_t limit = (1u << 24) / a;
        const std::uint32_t k = (lo % limit) | 1u; // odd
        const int e = 1 + static_cast<int>((hi2 >> 8) % 100u);
        x = std::ldexp(static_cast<float>(a), e);
        y = std::ldexp(static_cast<float>(k) * static_cast<float>(a), e - 150);
        break;
    }
    case 8: // quotient halfway between two small normal floats
    {
        const std::uint32_t k = (1u << 24) + 1u + 2u * (lo % (1u << 23)); // 25-bit odd
        const int qe = -120 + static_cast<int>(hi2 % 100u);               // quotient scale
        const int e = static_cast<int>((hi2 >> 8) % 60u);
        x = std::ldexp(1.0f, e);
        y = std::ldexp(static_cast<float>(k) * 0.5f, qe + e - 24);
        if (!std::isfinite(y) || y == 0.0f) {
            y = FromBits(lo);
        }
        break;
    }
    case 9: // ratios near tan(k pi / 8): moderate values
    case 10:
    case 11:
        y = FromBits((lo & 0x007fffffu) | ((120u + (hi2 % 16u)) << 23));
        x = FromBits((lo2 & 0x007fffffu) | ((120u + ((hi2 >> 8) % 16u)) << 23));
        break;
    default: // any finite pair, exponents uniform
        y = finite(lo);
        x = finite(lo2);
        break;
    }
    if (signs & 1u) {
        y = -y;
    }
    if (signs & 2u) {
        x = -x;
    }
}

Result Run(const Options& options, Function f)
{
    const bool exhaustive = f != kAtan2 && Exhaustive(options);
    const bool fullRange = FullRange(options);
    return RunChecks<kPrecision, false>(
        options, f, kNames[f], InputCount(options, f == kAtan2),
        [&](Reference& ref, std::uint64_t& state, std::uint64_t i, Result& local) {
            float a, b = 0.0f;
            if (f == kAtan2) {
                Atan2Pair(state, a, b);
            } else {
                a = RangeInput(options, state, i);
            }
            if (f == kSinCos) {
                float s, c;
                CrSinCos(a, &s, &c);
                const float separate[2] = {CrSin(a), CrCos(a)};
                const float pair[2] = {s, c};
                for (int k = 0; k < 2; ++k) {
                    RecordComparison(local, Case{a, static_cast<float>(k), pair[k], separate[k], 0.5});
                }
                return;
            }
            double hardness = 0.5;
            const float got = Own(f, a, b);
            float expected;
            if (exhaustive && fullRange && (Bits(a) >> 31) != 0 && f != kAcos) {
                // Sine, tangent and arc sine are odd and cosine even, exactly, so a
                // negative input is right when it mirrors the positive one (checked
                // against MPFR in the other half of the range).
                const float mirror = Own(f, -a, b);
                expected = f == kCos ? mirror : -mirror;
            } else if (std::isnan(a) || std::isnan(b)) {
                expected = a + b;
            } else {
                expected = Expected(ref, f, a, b, hardness);
            }
            Record(local, Case{a, b, got, expected, hardness}, options.hardest);
        });
}

void PrintCase(Function f, const Case& c)
{
    if (f == kSinCos) {
        // b is 0 for the sine, 1 for the cosine.
        std::printf("    x=%a (0x%08" PRIx32 "): %s 0x%08" PRIx32 ", separately 0x%08" PRIx32 "\n",
                    static_cast<double>(c.a), Bits(c.a), c.b == 0.0f ? "sine" : "cosine", Bits(c.got),
                    Bits(c.expected));
        return;
    }
    if (f == kAtan2) {
        std::printf("    y=%a (0x%08" PRIx32 ") x=%a (0x%08" PRIx32 ")", static_cast<double>(c.a), Bits(c.a),
                    static_cast<double>(c.b), Bits(c.b));
    } else {
        std::printf("    x=%a (0x%08" PRIx32 ")", static_cast<double>(c.a), Bits(c.a));
    }
    PrintOutcome(c);
}

// ---------------------------------------------------------------------------------
// --lanes: the array forms' tables against the scalar functions.

template <float (*F)(float)>
void ScalarLoop(float* out, const float* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = F(in[i]);
    }
}

void ScalarAtan2Loop(float* out, const float* y, const float* x, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = CrAtan2(y[i], x[i]);
    }
}

const Orvix::detail::FunctionKernels kScalarTable = {"scalar",          ScalarLoop<CrSin>,  ScalarLoop<CrCos>,
                                                     ScalarLoop<CrTan>, ScalarLoop<CrAsin>, ScalarLoop<CrAcos>,
                                                     ScalarAtan2Loop};

// The tables this machine can run.
std::vector<const Orvix::detail::FunctionKernels*> LaneTables()
{
    std::vector<const Orvix::detail::FunctionKernels*> tables{&kScalarTable};
#if defined(ORVIX_MATH_ISA_TABLES_X86) && !defined(ORVIX_MATH_NO_SIMD)
    __builtin_cpu_init();
    tables.push_back(&Orvix::detail::Sse2Functions);
#  if defined(ORVIX_MATH_ISA_TABLES_AVX)
    if (__builtin_cpu_supports("avx2")) {
        tables.push_back(&Orvix::detail::Avx2Functions);
    }
    if (__builtin_cpu_supports("avx512f")) {
        tables.push_back(&Orvix::detail::Avx512Functions);
    }
#  endif
#elif defined(ORVIX_MATH_ISA_TABLES_NEON) && !defined(ORVIX_MATH_NO_SIMD)
    tables.push_back(&Orvix::detail::NeonFunctions);
#endif
    return tables;
}

using UnaryArray = void (*)(float*, const float*, std::size_t);

UnaryArray UnaryOf(const Orvix::detail::FunctionKernels& t, Function f)
{
    switch (f) {
    case kSin:
        return t.sin;
    case kCos:
        return t.cos;
    case kTan:
        return t.tan;
    case kAsin:
        return t.asin;
    default:
        return t.acos;
    }
}

// Every chunk of inputs goes through each table, at an offset that varies with the chunk
// so that every lane position and tail length is used; the results are compared with the
// scalar function's.
std::uint64_t RunLanes(const Options& options)
{
    const std::vector<const Orvix::detail::FunctionKernels*> tables = LaneTables();
    std::uint64_t wrongTotal = 0;
    for (int function : options.functions) {
        const Function f = static_cast<Function>(function);
        if (f == kSinCos) {
            continue;
        }
        const std::uint64_t total = InputCount(options, f == kAtan2);
        const std::uint64_t chunks = (total + kChunk - 1) / kChunk;
        std::vector<Result> results(tables.size());
        struct Worker {
            std::vector<Result> local;
            std::vector<float> a = std::vector<float>(kChunk), b = std::vector<float>(kChunk);
            std::vector<float> expected = std::vector<float>(kChunk), got = std::vector<float>(kChunk + 16);
        };
        const double seconds = Seconds([&] {
            ForEachChunk<Worker>(
                options.threads, chunks,
                [&](Worker& w, std::uint64_t chunk) {
                    w.local.resize(tables.size());
                    std::uint64_t state = ChunkState(options, f, chunk);
                    const std::uint64_t first = chunk * kChunk;
                    const std::size_t n = static_cast<std::size_t>(std::min(total, first + kChunk) - first);
                    for (std::size_t i = 0; i < n; ++i) {
                        if (f == kAtan2) {
                            Atan2Pair(state, w.a[i], w.b[i]);
                        } else {
                            w.a[i] = RangeInput(options, state, first + i);
                        }
                    }
                    for (std::size_t i = 0; i < n; ++i) {
                        w.expected[i] = f == kAtan2 ? CrAtan2(w.a[i], w.b[i]) : Own(f, w.a[i], 0.0f);
                    }
                    // The chunk split in two calls at a varying point: every alignment of the
                    // blocks and every length of the last block.
                    const std::size_t split = std::min<std::size_t>(n, chunk % 61u);
                    for (std::size_t t = 0; t < tables.size(); ++t) {
                        const Orvix::detail::FunctionKernels& table = *tables[t];
                        float* got = w.got.data();
                        const float* a = w.a.data();
                        const float* b = w.b.data();
                        if (f == kAtan2) {
                            table.atan2(got, a, b, split);
                            table.atan2(got + split, a + split, b + split, n - split);
                        } else if (t % 2 == 1) {
                            // In place on every other table.
                            std::copy(a, a + n, got);
                            UnaryOf(table, f)(got, got, split);
                            UnaryOf(table, f)(got + split, got + split, n - split);
                        } else {
                            UnaryOf(table, f)(got, a, split);
                            UnaryOf(table, f)(got + split, a + split, n - split);
                        }
                        for (std::size_t i = 0; i < n; ++i) {
                            RecordComparison(w.local[t], Case{a[i], b[i], got[i], w.expected[i], 0.5});
                        }
                    }
                },
                [&](Worker& w) {
                    for (std::size_t t = 0; t < w.local.size(); ++t) {
                        Merge(results[t], w.local[t], 0);
                    }
                });
        });
        for (std::size_t t = 0; t < tables.size(); ++t) {
            wrongTotal += results[t].wrong;
            std::printf("%-6s %-7s %" PRIu64 " checked against the scalar function, %" PRIu64 " wrong\n", kNames[f],
                        tables[t]->name, results[t].checked, results[t].wrong);
            for (const Case& c : results[t].wrongCases) {
                std::printf("  WRONG");
                PrintCase(f, c);
            }
        }
        std::printf("%-6s all paths %.1f s\n", kNames[f], seconds);
        std::fflush(stdout);
    }
    return wrongTotal;
}

// ---------------------------------------------------------------------------------
// The hardest cases as data: --write-hardest and --cases.

const char* const kHardestHeader =
    "# The results nearest a rounding boundary among the inputs orvix-crcheck checks: all 2^32\n"
    "# floats for sin, cos, tan, asin and acos, its seeded pairs for atan2 (exact halfway\n"
    "# quotients first, distance 0). An evaluation that is merely very accurate rounds these\n"
    "# the wrong way. Read by tests/test_CorrectlyRounded.cpp (every case through the scalar\n"
    "# functions and the array forms) and by orvix-crcheck --cases (against MPFR).\n"
    "# Regenerate (the full run, about an hour on 8 threads):\n"
    "#   build/crcheck/tools/crcheck/orvix-crcheck --hardest=16 --write-hardest=tests/data/hardest-cases.txt\n"
    "# function input [input2] expected distance (float ulps from the nearest boundary)\n";

void AppendCases(std::string& text, Function f, const std::vector<Case>& list)
{
    char line[128];
    for (const Case& c : list) {
        if (f == kAtan2) {
            std::snprintf(line, sizeof line, "%s %08" PRIx32 " %08" PRIx32 " %08" PRIx32 " %.3g\n", kNames[f],
                          Bits(c.a), Bits(c.b), Bits(c.expected), c.hardness);
        } else {
            std::snprintf(line, sizeof line, "%s %08" PRIx32 " %08" PRIx32 " %.3g\n", kNames[f], Bits(c.a),
                          Bits(c.expected), c.hardness);
        }
        text += line;
    }
}

// Each listed case against MPFR, the scalar function and every lane path (the case at
// every position of a block of ordinary arguments). Returns the number of failures.
std::uint64_t RunCases(const Options& options)
{
    std::ifstream file(options.cases);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", options.cases.c_str());
        return 1;
    }
    Reference ref{kPrecision, false};
    const std::vector<const Orvix::detail::FunctionKernels*> tables = LaneTables();
    std::uint64_t counts[kFunctionCount] = {};
    std::uint64_t failures = 0;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        std::uint32_t a = 0, b = 0, listed = 0;
        fields >> name >> std::hex >> a;
        const int found = FunctionIndex(kNames, kFunctionCount, name);
        if (found < 0 || found == kSinCos) {
            std::fprintf(stderr, "unknown function in: %s\n", line.c_str());
            ++failures;
            continue;
        }
        const Function f = static_cast<Function>(found);
        if (f == kAtan2) {
            fields >> b;
        }
        fields >> listed;
        double hardness = 0.5;
        const float x = FromBits(a), y = FromBits(b);
        const float expected = Expected(ref, f, x, y, hardness);
        bool ok = Bits(expected) == listed && Same(Own(f, x, y), expected);
        for (const Orvix::detail::FunctionKernels* table : tables) {
            for (std::size_t position = 0; position < 16; ++position) {
                float in[16], in2[16], out[16];
                for (std::size_t k = 0; k < 16; ++k) {
                    in[k] = 0.5f;
                    in2[k] = 2.0f;
                }
                in[position] = x;
                in2[position] = y;
                if (f == kAtan2) {
                    table->atan2(out, in, in2, 16);
                } else {
                    UnaryOf(*table, f)(out, in, 16);
                }
                ok = ok && Same(out[position], expected);
            }
        }
        ++counts[f];
        if (!ok) {
            ++failures;
            std::printf("  WRONG %s", line.c_str());
            std::printf(" (MPFR: %08" PRIx32 ")\n", Bits(expected));
        }
    }
    for (int f = 0; f < kFunctionCount; ++f) {
        if (counts[f] != 0) {
            std::printf("%-6s %" PRIu64 " listed cases checked against MPFR, the scalar function and %zu paths\n",
                        kNames[f], counts[f], tables.size());
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, OptionSet{kNames, kFunctionCount, "crcheck.cpp", true}, options)) {
        return 2;
    }
    PrintHeader("orvix-crcheck", options, "arc tangent pairs");
    std::uint64_t wrongTotal = 0;
    if (!options.cases.empty()) {
        wrongTotal = RunCases(options);
        return Conclude(wrongTotal);
    }
    std::string hardestText = kHardestHeader;
    if (options.lanes) {
        wrongTotal = RunLanes(options);
        return Conclude(wrongTotal);
    }
    for (int function : options.functions) {
        const Function f = static_cast<Function>(function);
        Result result;
        const double seconds = Seconds([&] { result = Run(options, f); });
        wrongTotal += result.wrong;
        PrintResult(kNames[f], result, seconds, f != kSinCos, [&](const Case& c) { PrintCase(f, c); });
        if (f != kSinCos) {
            AppendCases(hardestText, f, result.hardest);
            if (!result.hardest.empty() && result.hardest.front().hardness == 0.0) {
                AppendCases(hardestText, f, result.hardestOff);
            }
        }
    }
    if (!options.writeHardest.empty()) {
        std::ofstream out(options.writeHardest);
        out << hardestText;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", options.writeHardest.c_str());
            return 2;
        }
        std::printf("hardest cases written to %s\n", options.writeHardest.c_str());
    }
    return Conclude(wrongTotal);
}
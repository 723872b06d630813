// Every array form, byte-stride form, LocalToWorld and Math function on every kernel
// table this machine runs (scalar, SSE2, AVX2, AVX-512 on x86-64; scalar, NEON on
// AArch64), made current one after the other through the library's internal hook. Each
// table's record must equal, bit for bit with any NaN matching any NaN:
//   - the scalar table's record,
//   - the single calls' record (the same layout, element by element) in this build, under
//     every table (Matrix::Multiply's single call goes through the table too),
//   - the scalar-only build's array forms and single calls (namespace OrvixScalar).
// The sanitizers (ASan, UBSan) watch every table's loads, stores and strides.
#include "KernelCases.h"

#include "kernels/ArrayKernels.h"

#include <cstdio>
#include <cstdlib>

namespace {

using OrvixFuzz::Input;
using OrvixFuzz::KernelCase;
using OrvixFuzz::Sink;

// Fuzzer bytes become a pool of floats, from which the arrays are filled by a pattern
// the bytes choose: short inputs still give long arrays (past the 16-lane blocks and the
// strided forms' 64-record blocks) with varied elements.
struct Pool {
    std::vector<float> values;
    unsigned step = 1;
    unsigned next = 0;

    float Take()
    {
        const float f = values[next % values.size()];
        next += step;
        return f;
    }
    void Fill(std::vector<float>& out, std::size_t n)
    {
        out.resize(n);
        for (float& f : out) {
            f = Take();
        }
    }
};

KernelCase ReadCase(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    KernelCase c;
    const std::uint8_t countByte = in.Byte();
    // Mostly short; up to 177, past two of the strided forms' 64-record blocks.
    c.count = countByte < 200 ? countByte % 40u : 40u + (countByte - 200u) * 5u / 2u;
    c.offset = in.Byte() % 4u;
    const std::uint8_t strides = in.Byte();
    c.inStride = static_cast<std::ptrdiff_t>(strides % 16u) * 4 - 20 + (strides >> 7); // -20 .. 41
    c.outStride = static_cast<std::ptrdiff_t>(in.Byte() % 9u) - 4;                     // -4 .. 4 over the record size
    Pool pool;
    pool.step = 1u + 2u * (in.Byte() % 8u);
    const unsigned poolSize = 1u + in.Byte() % 32u;
    for (unsigned i = 0; i < poolSize; ++i) {
        pool.values.push_back(in.Float());
    }
    for (float& f : c.matrix) {
        f = in.Float();
    }
    for (float& f : c.rotation) {
        f = in.Float();
    }
    for (float& f : c.viewport) {
        f = in.Float();
    }
    c.amount = in.Float();
    const std::size_t n = c.count;
    pool.Fill(c.points, 3 * n);
    pool.Fill(c.points2, 3 * n);
    pool.Fill(c.vectors4, 4 * n);
    pool.Fill(c.matrices1, 16 * n);
    pool.Fill(c.matrices2, 16 * n);
    pool.Fill(c.rotations1, 4 * n);
    pool.Fill(c.rotations2, 4 * n);
    pool.Fill(c.transforms, 10 * n);
    // Parents: mostly valid (a root or an earlier index), sometimes not.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t b = in.Byte();
        std::int32_t p;
        if (b < 40 || i == 0) {
            p = b < 250 ? -1 : static_cast<std::int32_t>(b) - 260;
        } else if (b < 245) {
            p = static_cast<std::int32_t>(static_cast<std::size_t>(b) % i);
        } else {
            p = static_cast<std::int32_t>(i) + (b - 245); // itself or a later index: refused
        }
        c.parents.push_back(p);
    }
    const unsigned angles = in.Byte() % 24u;
    for (unsigned i = 0; i < angles; ++i) {
        c.angles.push_back(in.Float());
    }
    return c;
}

// The comparison is the harness's, not the library's: kept out of the coverage feedback
// (and its cost), so the fuzzer's attention stays on the library.
#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void RequireSameRecord(const Sink& a, const Sink& b, const char* what, const char* table)
{
    if (a.words.size() != b.words.size()) {
        std::fprintf(stderr, "%s on table %s: %zu and %zu results\n", what, table, a.words.size(), b.words.size());
        std::abort();
    }
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        const bool same = a.isFloat[i] ? OrvixFuzz::SameFloatBits(a.words[i], b.words[i]) : a.words[i] == b.words[i];
        if (!same) {
            std::fprintf(stderr, "%s on table %s: result %zu is 0x%08x, expected 0x%08x\n", what, table, i,
                         static_cast<unsigned>(a.words[i]), static_cast<unsigned>(b.words[i]));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Orvix::detail::ArrayKernels;
    const KernelCase c = ReadCase(data, size);

    Sink scalarArrays;
    Sink scalarSingles;
    OrvixScalar::fuzz::ArrayCalls(c, scalarArrays);
    OrvixScalar::fuzz::SingleCalls(c, scalarSingles);
    RequireSameRecord(scalarArrays, scalarSingles, "scalar-only build, array forms against single calls", "scalar");

    const ArrayKernels* tables[8];
    const std::size_t count = Orvix::detail::RunnableKernels(tables, 8);
    const ArrayKernels& chosen = Orvix::detail::Kernels();
    // The scalar table (listed last) first: the reference of this build.
    Sink scalarTable;
    Orvix::detail::UseKernelsForTesting(*tables[count - 1]);
    Orvix::fuzz::ArrayCalls(c, scalarTable);
    for (std::size_t t = 0; t < count; ++t) {
        Orvix::detail::UseKernelsForTesting(*tables[t]);
        Sink arrays;
        Sink singles;
        Orvix::fuzz::ArrayCalls(c, arrays);
        Orvix::fuzz::SingleCalls(c, singles);
        // clang-format off
        RequireSameRecord(arrays, scalarTable, "array forms against the scalar table", tables[t]->name);
        RequireSameRecord(arrays, singles, "array forms against this build's single calls", tables[t]->name);
        RequireSameRecord(arrays, scalarArrays, "array forms against the scalar-only build", tables[t]->name);
        // clang-format on
    }
    Orvix::detail::UseKernelsForTesting(chosen);
    return 0;
}

// Chooses the array kernels once, when the library is loaded: the widest table the CPU
// and the operating system support, never one the caller's compiler flags imply. Every
// table gives the same bits, so the choice changes only the speed.
//
// ORVIX_MATH_ISA (scalar, sse2, avx2, avx512 on x86-64; scalar, neon on AArch64) read at
// load time forces a table, so that tests and the scenario can run every path the machine
// has. A name the CPU cannot run, or does not know, is ignored.
#include "detail/FloatGuard.h"
#include "kernels/ArrayKernels.h"
#include "kernels/TableLoops.h"
#include "kernels/FunctionKernels.h"

#include <OrvixMath/Matrix.h>

#include <cstdlib>
#include <cstring>

#if defined(ORVIX_MATH_MULTIPLY_JUMP)
// The chosen table's single matrix product, read by Matrix::Multiply's jump below; the
// scalar body until the table is chosen. A plain name, as the assembly refers to it.
extern "C" {
__attribute__((visibility("hidden"), used))
Orvix::Matrix (*orvix_math_multiply)(const Orvix::Matrix&, const Orvix::Matrix&) = Orvix::detail::MultiplyOne;
// The chosen table's single inverse, read by Matrix::Inverse's jump below likewise.
__attribute__((visibility("hidden"), used))
Orvix::Matrix (*orvix_math_inverse)(const Orvix::Matrix&) = Orvix::detail::InverseOne;
}
#endif

namespace Orvix {

#if defined(ORVIX_MATH_MULTIPLY_JUMP)
// Matrix::Multiply(const Matrix&, const Matrix&) under its mangled name: a jump rather
// than a call, so the body gets the caller's arguments and return slot and returns to the
// caller itself (a compiler does not turn a forwarded call that returns a record in memory
// into a jump), which saves a call, a return and a register save. Written in assembly
// because a compiled function, even a naked one, may touch registers before the jump.
__asm__(".pushsection .text\n"
        ".globl _ZN5Orvix6Matrix8MultiplyERKS0_S2_\n"
        ".type _ZN5Orvix6Matrix8MultiplyERKS0_S2_, @function\n"
        ".p2align 4\n"
        "_ZN5Orvix6Matrix8MultiplyERKS0_S2_:\n"
#  if defined(__CET__)
        "\tendbr64\n"
#  endif
        "\tjmp *orvix_math_multiply(%rip)\n"
        ".size _ZN5Orvix6Matrix8MultiplyERKS0_S2_, .-_ZN5Orvix6Matrix8MultiplyERKS0_S2_\n"
        ".popsection\n");

// Matrix::Inverse(const Matrix&) the same way.
__asm__(".pushsection .text\n"
        ".globl _ZN5Orvix6Matrix7InverseERKS0_\n"
        ".type _ZN5Orvix6Matrix7InverseERKS0_, @function\n"
        ".p2align 4\n"
        "_ZN5Orvix6Matrix7InverseERKS0_:\n"
#  if defined(__CET__)
        "\tendbr64\n"
#  endif
        "\tjmp *orvix_math_inverse(%rip)\n"
        ".size _ZN5Orvix6Matrix7InverseERKS0_, .-_ZN5Orvix6Matrix7InverseERKS0_\n"
        ".popsection\n");
#endif

namespace detail {

namespace {

const ArrayKernels* g_kernels = &ScalarKernels;
const FunctionKernels* g_functions = &ScalarFunctions;

// The functions' table of the instruction set of the chosen array kernels.
const FunctionKernels* FunctionsFor(const ArrayKernels* kernels)
{
#if defined(ORVIX_MATH_DISPATCH_X86)
#  if defined(ORVIX_MATH_DISPATCH_AVX)
    if (kernels == &Avx512Kernels) {
        return &Avx512Functions;
    }
    if (kernels == &Avx2Kernels) {
        return &Avx2Functions;
    }
#  endif
    if (kernels == &Sse2Kernels) {
        return &Sse2Functions;
    }
#elif defined(ORVIX_MATH_DISPATCH_NEON)
    if (kernels == &NeonKernels) {
        return &NeonFunctions;
    }
#endif
    (void)kernels;
    return &ScalarFunctions;
}

struct Candidate {
    const char* name;
    const ArrayKernels* kernels;
    bool supported;
};

// The tables this build has, widest first, each with whether this machine runs it.
template <class F>
void ForEachCandidate(F f)
{
#if defined(ORVIX_MATH_DISPATCH_X86)
    __builtin_cpu_init();
    // __builtin_cpu_supports also checks that the OS saves the wider registers.
    const Candidate candidates[] = {
#  if defined(ORVIX_MATH_DISPATCH_AVX)
        {"avx512", &Avx512Kernels, __builtin_cpu_supports("avx512f") != 0},
        {"avx2", &Avx2Kernels, __builtin_cpu_supports("avx2") != 0},
#  endif
        {"sse2", &Sse2Kernels, true},
        {"scalar", &ScalarKernels, true},
    };
#elif defined(ORVIX_MATH_DISPATCH_NEON)
    const Candidate candidates[] = {
        {"neon", &NeonKernels, true},
        {"scalar", &ScalarKernels, true},
    };
#else
    const Candidate candidates[] = {
        {"scalar", &ScalarKernels, true},
    };
#endif
    for (const Candidate& c : candidates) {
        f(c);
    }
}

const ArrayKernels* Choose()
{
    const ArrayKernels* forcedTable = nullptr;
    const ArrayKernels* widest = nullptr;
    const char* forced = std::getenv("ORVIX_MATH_ISA");
    ForEachCandidate([&](const Candidate& c) {
        if (!c.supported) {
            return;
        }
        if (forced != nullptr && forcedTable == nullptr && std::strcmp(forced, c.name) == 0) {
            forcedTable = c.kernels;
        }
        if (widest == nullptr) {
            widest = c.kernels;
        }
    });
    if (forcedTable != nullptr) {
        return forcedTable;
    }
    return widest != nullptr ? widest : &ScalarKernels;
}

void MakeCurrent(const ArrayKernels* kernels)
{
    g_kernels = kernels;
    g_functions = FunctionsFor(kernels);
#if defined(ORVIX_MATH_MULTIPLY_JUMP)
    orvix_math_multiply = kernels->multiply;
    orvix_math_inverse = kernels->inverse;
#endif
}

// Runs during the library's static initialisation; until then the scalar table serves.
struct Chooser {
    Chooser() { MakeCurrent(Choose()); }
};
const Chooser g_chooser;

} // namespace

const ArrayKernels& Kernels() { return *g_kernels; }

std::size_t RunnableKernels(const ArrayKernels** tables, std::size_t capacity)
{
    std::size_t n = 0;
    ForEachCandidate([&](const Candidate& c) {
        if (c.supported && n < capacity) {
            tables[n++] = c.kernels;
        }
    });
    return n;
}

void UseKernelsForTesting(const ArrayKernels& kernels) { MakeCurrent(&kernels); }

const FunctionKernels& Functions() { return *g_functions; }

} // namespace detail
} // namespace Orvix

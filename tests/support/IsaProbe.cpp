// Prints the instruction-set paths of the library that this machine can run, as a CMake
// list, so that the tests are registered once per path (ORVIX_MATH_ISA).
#include <cstdio>

int main()
{
    std::printf("scalar");
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    std::printf(";sse2");
    if (__builtin_cpu_supports("avx2")) {
        std::printf(";avx2");
    }
    if (__builtin_cpu_supports("avx512f")) {
        std::printf(";avx512");
    }
#elif defined(__aarch64__)
    std::printf(";neon");
#endif
    return 0;
}

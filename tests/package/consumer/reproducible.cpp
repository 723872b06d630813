// A consumer's own arithmetic compiled through Orvix::ReproducibleMath (or pkg-config's
// reproducible_cflags/_libs) after flags that would change it: -ffast-math and
// -ffp-contract=fast, on the compile and the link line. The library's flags must win: no
// fast-math macros, a product and sum left unfused, and no start-up code that switched on
// flush-to-zero.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

#if defined(__FAST_MATH__) || defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#  error "-ffast-math reached code built with Orvix::ReproducibleMath"
#endif

int main()
{
    using Orvix::Math;
    // a * b = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11 (a tie, to even); fused with the
    // addition the 2^-24 would survive.
    volatile float va = 1.0f + 0x1p-12f;
    volatile float vc = -(1.0f + 0x1p-11f);
    const float a = va;
    const float c = vc;
    const float sum = a * a + c;
    const Math::FloatEnvironment environment = Math::CheckFloatEnvironment();
    if (sum != 0.0f || !environment.IsDefault()) {
        std::printf("reproducible failed: a * a + c = %a, environment %s\n", static_cast<double>(sum),
                    environment.IsDefault() ? "default" : "changed");
        return 1;
    }
    std::printf("reproducible ok\n");
    return 0;
}

// A first look at the library: its constants, a few conversions and a seeded,
// reproducible random sequence.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

int main()
{
    using Orvix::Math;

    std::printf("OrvixMath constants\n");
    std::printf("  PI        = %.9g\n", static_cast<double>(Math::PI));
    std::printf("  PIOver2   = %.9g (as written, not PI / 2 = %.9g)\n",
                static_cast<double>(Math::PIOver2), static_cast<double>(Math::PI / 2.0f));

    std::printf("Conversions\n");
    const float degrees[] = {0.0f, 45.0f, 90.0f, 180.0f, 360.0f};
    for (float d : degrees) {
        const float r = Math::ToRadians(d);
        std::printf("  %6.1f deg = %.9g rad -> %.9g deg\n", static_cast<double>(d),
                    static_cast<double>(r), static_cast<double>(Math::ToDegrees(r)));
    }
    std::printf("  Clamp(5, 10, 0) = %g (upper bound tested first)\n",
                static_cast<double>(Math::Clamp(5.0f, 10.0f, 0.0f)));
    std::printf("  NextPow2(1000)  = %u\n", Math::NextPow2(1000u));

    std::printf("Random sequence, seed 1 (the same on every machine)\n ");
    Orvix::Randomizer random(1);
    for (int i = 0; i < 8; ++i) {
        std::printf(" %d", random.GetIntRange(1, 7));
    }
    std::printf("\n ");
    for (int i = 0; i < 4; ++i) {
        std::printf(" %.6f", static_cast<double>(random.GetFloatRange(-1.0f, 1.0f)));
    }
    std::printf("\n");
    return 0;
}

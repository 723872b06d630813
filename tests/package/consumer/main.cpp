// A minimal program that uses the library the way an application does.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

int main()
{
    using namespace Orvix;
    const bool constants = Math::PI == 3.14159265f && Vector3::UnitZ.Z == 1.0f &&
                           Matrix::Identity.M44 == 1.0f &&
                           SQTTransform::Identity.Rotation.W == 1.0f;
    Randomizer random(1);
    const bool draws = random.GetInt(10) == 7;
    if (!constants || !draws) {
        std::printf("consumer failed\n");
        return 1;
    }
    std::printf("consumer ok\n");
    return 0;
}

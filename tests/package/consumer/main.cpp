// A minimal program that uses the library the way an application does: constants,
// a few members of each family, and the values it expects from them.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

int main()
{
    using namespace Orvix;
    const bool constants = Math::PI == 3.14159265f && Vector3::UnitZ.Z == 1.0f && Matrix::Identity.IsIdentity() &&
                           Matrix(SQTTransform::Identity).IsIdentity() && Quaternion::Identity.IsIdentity();
    const Vector3 unit = Vector3::Normalize(Vector3(3.0f, 0.0f, 4.0f));
    const Matrix moved = Matrix::Multiply(Matrix::Scaling(2.0f), Matrix::Translation(1.0f, 2.0f, 3.0f));
    const bool members =
        unit == Vector3(0.6f, 0.0f, 0.8f) && Vector3::TransformCoord(Vector3::One, moved) == Vector3(3.0f, 4.0f, 5.0f);
    Randomizer random(1);
    const bool draws = random.GetInt(10) == 7;
    if (!constants || !members || !draws) {
        std::printf("consumer failed\n");
        return 1;
    }
    std::printf("consumer ok\n");
    return 0;
}

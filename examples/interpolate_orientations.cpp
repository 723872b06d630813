// Interpolating orientations: two keyframes as quaternions, blended with Slerp, combined
// with Multiply, and turned into a matrix and Euler angles.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

namespace {

void PrintDegrees(const char* label, const Orvix::Vector3& angles)
{
    using Orvix::Math;
    std::printf("%s(%7.2f, %7.2f, %7.2f) deg\n", label, static_cast<double>(Math::ToDegrees(angles.X)),
                static_cast<double>(Math::ToDegrees(angles.Y)), static_cast<double>(Math::ToDegrees(angles.Z)));
}

} // namespace

int main()
{
    using namespace Orvix;

    // Keyframes: facing forward, then a quarter turn about Y.
    const Quaternion start = Quaternion::Identity;
    const Quaternion end = Quaternion::RotationAxis(Vector3::UnitY, Math::ToRadians(90.0f));

    std::printf("Slerp from the identity to a quarter turn about Y, applied to +X:\n");
    for (int i = 0; i <= 4; ++i) {
        const float amount = static_cast<float>(i) / 4.0f;
        // Slerp takes the shorter arc and does not normalise its result.
        const Quaternion q = Quaternion::Normalize(Quaternion::Slerp(start, end, amount));
        const Vector3 v = Vector3::Transform(Vector3::UnitX, q);
        std::printf("  amount %.2f: (% .4f, % .4f, % .4f)\n", static_cast<double>(amount), static_cast<double>(v.X),
                    static_cast<double>(v.Y), static_cast<double>(v.Z));
    }

    // Multiply(a, b) is the rotation a followed by b, like Matrix::Multiply(A, B).
    const Quaternion tilt = Quaternion::RotationAxis(Vector3::UnitX, Math::ToRadians(30.0f));
    const Quaternion turnThenTilt = Quaternion::Multiply(end, tilt);
    const Matrix product = Matrix::Multiply(Matrix::RotationQuaternion(end), Matrix::RotationQuaternion(tilt));
    const Vector3 p(1.0f, 2.0f, 3.0f);
    const Vector3 byQuaternion = Vector3::Transform(p, turnThenTilt);
    const Vector3 byMatrix = Vector3::TransformCoord(p, product);
    std::printf("\nturn, then tilt, applied to (1, 2, 3):\n");
    std::printf("  by the quaternion  (% .4f, % .4f, % .4f)\n", static_cast<double>(byQuaternion.X),
                static_cast<double>(byQuaternion.Y), static_cast<double>(byQuaternion.Z));
    std::printf("  by the matrices    (% .4f, % .4f, % .4f)\n", static_cast<double>(byMatrix.X),
                static_cast<double>(byMatrix.Y), static_cast<double>(byMatrix.Z));

    // Euler angles always travel as (about X, about Y, about Z), whatever the order;
    // the order names the axes in the order the rotations are applied.
    const Vector3 angles(Math::ToRadians(20.0f), Math::ToRadians(35.0f), Math::ToRadians(-50.0f));
    const Quaternion fromAngles = Quaternion::RotationEulerAngles(angles, RotationOrder::YZX);
    bool unique = false;
    std::printf("\n");
    PrintDegrees("Euler angles in, order YZX:   ", angles);
    PrintDegrees("read back from the quaternion: ", fromAngles.ToEulerAngles(RotationOrder::YZX, &unique));
    PrintDegrees("the same rotation, order XYZ: ",
                 Matrix::RotationQuaternion(fromAngles).ToEulerAngles(RotationOrder::XYZ));
    std::printf("(the YZX angles are %s)\n", unique ? "unique" : "not unique");
    return 0;
}

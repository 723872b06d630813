// Round-trip accuracy of the two Euler readbacks: for random rotations of each order,
// the largest element difference between the rotation block and
// RotationEulerAngles(readback, order). Also GLM's extractEulerAngle* of the same order
// when GLM is found, and, with an output file, the matrices and the angles of
// ToEulerAnglesAccurate for tools/euler-accuracy/three.mjs, which compares three.js's
// Euler.setFromRotationMatrix with them.
//
//   orvix-euler-accuracy [count per order (2000000)] [output file]
#include <OrvixMath/OrvixMath.h>

#if defined(ORVIX_HAVE_GLM)
#  define GLM_ENABLE_EXPERIMENTAL
#  include <glm/glm.hpp>
#  include <glm/gtc/type_ptr.hpp>
#  include <glm/gtx/euler_angles.hpp>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using Orvix::Matrix;
using Orvix::RotationOrder;
using Orvix::Vector3;

namespace {

float BlockError(const Matrix& a, const Matrix& b)
{
    const float ea[9] = {a.M11, a.M12, a.M13, a.M21, a.M22, a.M23, a.M31, a.M32, a.M33};
    const float eb[9] = {b.M11, b.M12, b.M13, b.M21, b.M22, b.M23, b.M31, b.M32, b.M33};
    float worst = 0.0f;
    for (int i = 0; i < 9; ++i) {
        worst = std::max(worst, std::fabs(ea[i] - eb[i]));
    }
    return worst;
}

#if defined(ORVIX_HAVE_GLM)
// The same rotation read by GLM: this library's row-vector matrix is, as GLM stores it,
// the column-vector matrix of the reversed order (XYZ here is GLM's Z*Y*X).
Vector3 GlmAngles(const Matrix& m, RotationOrder order)
{
    glm::mat4 g;
    std::memcpy(glm::value_ptr(g), &m, sizeof m);
    float t1 = 0.0f;
    float t2 = 0.0f;
    float t3 = 0.0f;
    switch (order) {
    case RotationOrder::XYZ:
        glm::extractEulerAngleZYX(g, t1, t2, t3);
        return Vector3(t3, t2, t1);
    case RotationOrder::YZX:
        glm::extractEulerAngleXZY(g, t1, t2, t3);
        return Vector3(t1, t3, t2);
    case RotationOrder::ZXY:
        glm::extractEulerAngleYXZ(g, t1, t2, t3);
        return Vector3(t2, t1, t3);
    }
    return Vector3();
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000L;
    std::FILE* out = argc > 2 ? std::fopen(argv[2], "wb") : nullptr;
    if (argc > 2 && out == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const RotationOrder orders[] = {RotationOrder::XYZ, RotationOrder::YZX, RotationOrder::ZXY};
    const char* names[] = {"XYZ", "YZX", "ZXY"};
    std::printf("%-5s %14s %14s %14s %14s\n", "order", "ToEulerAngles", "Accurate", "Accurate<=1.4", "GLM");
    for (int o = 0; o < 3; ++o) {
        std::mt19937 gen(20261221u + static_cast<unsigned>(o));
        std::uniform_real_distribution<float> angle(-Orvix::Math::PI, Orvix::Math::PI);
        float worstSpecified = 0.0f;
        float worstAccurate = 0.0f;
        float worstAccurateMiddle = 0.0f;
        float worstGlm = 0.0f;
        for (long n = 0; n < count; ++n) {
            const Vector3 angles(angle(gen), angle(gen), angle(gen));
            const Matrix m = Matrix::RotationEulerAngles(angles, orders[o]);
            const Vector3 specified = m.ToEulerAngles(orders[o]);
            const Vector3 accurate = m.ToEulerAnglesAccurate(orders[o]);
            worstSpecified = std::max(worstSpecified, BlockError(Matrix::RotationEulerAngles(specified, orders[o]), m));
            const float e = BlockError(Matrix::RotationEulerAngles(accurate, orders[o]), m);
            worstAccurate = std::max(worstAccurate, e);
            const float middle = o == 0 ? accurate.Y : (o == 1 ? accurate.Z : accurate.X);
            if (std::fabs(middle) <= 1.4f) {
                worstAccurateMiddle = std::max(worstAccurateMiddle, e);
            }
#if defined(ORVIX_HAVE_GLM)
            worstGlm =
                std::max(worstGlm, BlockError(Matrix::RotationEulerAngles(GlmAngles(m, orders[o]), orders[o]), m));
#endif
            if (out != nullptr) {
                float record[19];
                std::memcpy(record, &m, sizeof m);
                record[16] = accurate.X;
                record[17] = accurate.Y;
                record[18] = accurate.Z;
                std::fwrite(record, sizeof record, 1, out);
            }
        }
        std::printf("%-5s %14.3g %14.3g %14.3g %14.3g\n", names[o], static_cast<double>(worstSpecified),
                    static_cast<double>(worstAccurate), static_cast<double>(worstAccurateMiddle),
                    static_cast<double>(worstGlm));
    }
    if (out != nullptr) {
        std::fclose(out);
    }
    return 0;
}

// Skinning a three-joint arm: two keyframe poses blended, joint transforms composed down
// the hierarchy, and every vertex moved by its weighted joints, one expression per
// formula.
#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/Stream.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>

namespace {

using namespace Orvix;

constexpr std::size_t kJoints = 3;

// Each joint's parent, -1 for the root, parents before their children: the form
// Matrix::LocalToWorld takes.
constexpr std::array<std::int32_t, kJoints> kParent = {-1, 0, 1};

// The model-space transform of joint j from its local one and the model-space transforms
// of the joints before it.
SQTTransform ToModel(std::size_t j, const SQTTransform& local, const std::array<SQTTransform, kJoints>& model)
{
    return kParent[j] < 0 ? local : SQTTransform::Compose(local, model[static_cast<std::size_t>(kParent[j])]);
}

struct Vertex {
    Vector3 position;
    Vector3 normal;
    std::array<std::size_t, 2> joint;
    std::array<float, 2> weight;
};

// A joint's local transform relative to its parent, with a bend about Z.
SQTTransform Bend(float length, float degrees)
{
    return SQTTransform(Vector3::One, Quaternion::RotationAxis(Vector3::UnitZ, Math::ToRadians(degrees)),
                        Vector3(length, 0.0f, 0.0f));
}

} // namespace

int main()
{
    // The bind pose: a straight arm along +X, joints 2 units apart.
    const std::array<SQTTransform, kJoints> bindLocal = {Bend(0.0f, 0.0f), Bend(2.0f, 0.0f), Bend(2.0f, 0.0f)};
    // Two keyframes: the elbow and the wrist bent by different amounts.
    const std::array<SQTTransform, kJoints> poseA = {Bend(0.0f, 10.0f), Bend(2.0f, 30.0f), Bend(2.0f, 0.0f)};
    const std::array<SQTTransform, kJoints> poseB = {Bend(0.0f, -20.0f), Bend(2.0f, 90.0f), Bend(2.0f, 45.0f)};

    // Model-space bind transforms, and their inverses as matrices.
    std::array<SQTTransform, kJoints> bindModel;
    std::array<Matrix, kJoints> inverseBind;
    for (std::size_t j = 0; j < kJoints; ++j) {
        const SQTTransform& local = bindLocal[j];
        bindModel[j] = ToModel(j, local, bindModel);
        inverseBind[j] = Matrix(SQTTransform::Inverse(bindModel[j]));
    }

    // clang-format off
    const std::array<Vertex, 4> vertices = {{
        {Vector3(1.0f, 0.2f, 0.0f), Vector3::UnitY, {0, 1}, {1.0f, 0.0f}},
        {Vector3(2.0f, 0.2f, 0.0f), Vector3::UnitY, {0, 1}, {0.5f, 0.5f}},
        {Vector3(3.0f, 0.2f, 0.0f), Vector3::UnitY, {1, 2}, {0.8f, 0.2f}},
        {Vector3(4.5f, 0.2f, 0.0f), Vector3::UnitY, {2, 1}, {1.0f, 0.0f}},
    }};
    // clang-format on

    for (int frame = 0; frame <= 2; ++frame) {
        const float amount = static_cast<float>(frame) * 0.5f;

        // Pose: blend the keyframes, compose down the hierarchy, then the skinning palette.
        std::array<SQTTransform, kJoints> model;
        std::array<Matrix, kJoints> palette;
        for (std::size_t j = 0; j < kJoints; ++j) {
            const SQTTransform local = SQTTransform::Blend(poseA[j], poseB[j], amount);
            model[j] = ToModel(j, local, model);
            palette[j] = inverseBind[j] * Matrix(model[j]);
        }

        std::cout << "frame " << frame << " (amount " << amount << ")\n";
        for (const Vertex& v : vertices) {
            // The skinning loop: one expression per influence.
            Vector3 position = Vector3::Zero;
            Vector3 normal = Vector3::Zero;
            for (std::size_t k = 0; k < 2; ++k) {
                const Matrix& m = palette[v.joint[k]];
                position = position + Vector3::TransformCoord(v.position, m) * v.weight[k];
                normal = normal + Vector3::TransformNormal(v.normal, m) * v.weight[k];
            }
            std::cout << "  " << v.position << " -> " << position << ", normal " << Vector3::Normalize(normal) << '\n';
        }
        // The wrist in model space, straight from its record.
        std::cout << "  wrist at " << SQTTransform::TransformPoint(model[2], Vector3::Zero) << '\n';
    }
    return 0;
}

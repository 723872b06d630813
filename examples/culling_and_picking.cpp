// A frame's work on many objects with the array forms: world matrices of a field of
// crates from their placements in one call, their bounding spheres culled against the
// view volume in one call, the corners of the visible ones projected to the screen in one
// call each, and the crate under a pixel picked with a ray against their boxes.
#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/Stream.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <vector>

using namespace Orvix;

int main()
{
    // A 20 x 20 field of crates, each turned a little more than the last.
    constexpr std::size_t kSide = 20;
    std::vector<SQTTransform> placements;
    for (std::size_t i = 0; i < kSide * kSide; ++i) {
        const float x = static_cast<float>(i % kSide) * 4.0f - 38.0f;
        const float z = static_cast<float>(i / kSide) * 4.0f;
        const Quaternion turn = Quaternion::RotationAxis(Vector3::UnitY, 0.1f * static_cast<float>(i));
        placements.emplace_back(Vector3::One, turn, Vector3(x, 1.0f, z));
    }
    const std::size_t count = placements.size();
    std::vector<Matrix> world(count);
    Matrix::FromTransforms(world.data(), placements.data(), count);

    // The crate's own bounds: a 2 x 2 x 2 box about its centre, and the sphere around it.
    const BoundingBox crate(Vector3(-1, -1, -1), Vector3(1, 1, 1));
    const BoundingSphere crateSphere = BoundingSphere::FromBox(crate);
    std::vector<BoundingSphere> spheres(count);
    std::vector<BoundingBox> boxes(count);
    for (std::size_t i = 0; i < count; ++i) {
        spheres[i] = BoundingSphere::Transform(crateSphere, world[i]);
        boxes[i] = BoundingBox::Transform(crate, world[i]);
    }

    // The camera, and the visibility of every crate in one call.
    const Vector3 eye(0.0f, 6.0f, -12.0f);
    const Matrix view = Matrix::LookAtLH(eye, Vector3(0.0f, 0.0f, 20.0f), Vector3::UnitY);
    const Matrix projection = Matrix::PerspectiveFovLH(Math::ToRadians(60.0f), 800.0f / 600.0f, 0.5f, 200.0f);
    const Matrix viewProj = view * projection;
    const std::array<Plane, 6> frustum = Plane::FrustumPlanes(viewProj);
    std::vector<Containment> visibility(count);
    BoundingSphere::Classify(visibility.data(), spheres.data(), count, frustum.data(), frustum.size());
    std::size_t seen[3] = {0, 0, 0};
    for (Containment c : visibility) {
        ++seen[static_cast<int>(c)];
    }
    std::cout << count << " crates: " << seen[2] << " inside the view, " << seen[1] << " across its edges, " << seen[0]
              << " culled\n";

    // The eight corners of each visible crate to the screen, one call per crate.
    std::array<Vector3, 8> corners;
    for (std::size_t k = 0; k < 8; ++k) {
        corners[k] = Vector3((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
    }
    std::size_t projected = 0;
    std::array<Vector3, 8> pixels;
    for (std::size_t i = 0; i < count; ++i) {
        if (visibility[i] != Containment::Outside) {
            Vector3::Project(pixels.data(), corners.data(), corners.size(), world[i] * viewProj, 0.0f, 0.0f, 800.0f,
                             600.0f, 0.0f, 1.0f);
            projected += corners.size();
        }
    }
    std::cout << projected << " corners projected; the last at " << pixels[7] << '\n';

    // Picking: the ray through pixel (440, 350) against every crate's box; the nearest wins.
    const Vector3 onNear =
        Vector3::Unproject(Vector3(440.0f, 350.0f, 0.0f), viewProj, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
    const Vector3 onFar =
        Vector3::Unproject(Vector3(440.0f, 350.0f, 1.0f), viewProj, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
    const Vector3 direction = Vector3::Normalize(onFar - onNear);
    std::size_t picked = count;
    float nearest = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float t = 0.0f;
        if (visibility[i] != Containment::Outside && boxes[i].IntersectsRay(onNear, direction, &t) &&
            (picked == count || t < nearest)) {
            picked = i;
            nearest = t;
        }
    }
    if (picked < count) {
        std::cout << "pixel (440, 350) picks crate " << picked << " at " << placements[picked].Translation << ", "
                  << nearest << " units from the near plane\n";
    } else {
        std::cout << "pixel (440, 350) picks nothing\n";
    }
    return 0;
}

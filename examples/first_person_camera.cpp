// A first-person camera: orientation from yaw and pitch, picking the ground under the
// cursor with a ray, and culling bounding spheres against the view volume, also for
// the camera mirrored in the ground (a reflection pass).
#include <OrvixMath/OrvixMath.h>
#include <OrvixMath/Stream.h>

#include <array>
#include <iostream>

namespace {

using namespace Orvix;

struct Sphere {
    const char* name;
    Vector3 centre;
    float radius;
};

// Visible unless the sphere lies wholly behind one of the inward-facing planes.
bool Visible(const std::array<Plane, 6>& planes, const Sphere& sphere)
{
    for (const Plane& plane : planes) {
        if (Plane::DotCoord(plane, sphere.centre) < -sphere.radius) {
            return false;
        }
    }
    return true;
}

// The ground point under a pixel, if the ray through it meets the ground in front.
void Pick(const Matrix& viewProj, const Plane& ground, float px, float py)
{
    const Vector3 onNear = Vector3::Unproject(Vector3(px, py, 0.0f), viewProj, 0, 0, 1280, 720, 0, 1);
    const Vector3 onFar = Vector3::Unproject(Vector3(px, py, 1.0f), viewProj, 0, 0, 1280, 720, 0, 1);
    float t = 0.0f;
    std::cout << "pixel (" << px << ", " << py << "): ";
    if (ground.IntersectsRay(onNear, onFar - onNear, &t)) {
        std::cout << "ground at " << onNear + (onFar - onNear) * t << '\n';
    } else {
        std::cout << "no ground in front (sky)\n";
    }
}

} // namespace

int main()
{
    // Left-handed: +Z forward, +Y up. Pitch about the camera's X axis first, then yaw
    // about world Y (the product applies its left operand first).
    const Vector3 eye(0.0f, 1.7f, -6.0f);
    const float yaw = Math::ToRadians(20.0f);
    const float pitch = Math::ToRadians(15.0f); // positive looks down
    const Quaternion orientation =
        Quaternion::RotationAxis(Vector3::UnitX, pitch) * Quaternion::RotationAxis(Vector3::UnitY, yaw);
    const Vector3 forward = Vector3::Transform(Vector3::UnitZ, orientation);
    const Vector3 up = Vector3::Transform(Vector3::UnitY, orientation);

    const Matrix view = Matrix::LookAtLH(eye, eye + forward, up);
    const Matrix projection = Matrix::PerspectiveFovLH(Math::ToRadians(70.0f), 1280.0f / 720.0f, 0.1f, 100.0f);
    const Matrix viewProj = view * projection;
    std::cout << "forward " << forward << ", up " << up << '\n';

    const Plane ground(Vector3::Zero, Vector3::UnitY);
    Pick(viewProj, ground, 640.0f, 600.0f); // below the centre: the ground
    Pick(viewProj, ground, 640.0f, 20.0f);  // near the top edge: the sky

    // clang-format off
    const std::array<Sphere, 4> spheres = {{
        {"crate ahead", Vector3(2.0f, 0.5f, 4.0f), 0.8f},
        {"tree behind", Vector3(0.0f, 3.0f, -15.0f), 2.0f},
        {"lamp far left", Vector3(-30.0f, 2.0f, 5.0f), 0.5f},
        {"lamp high ahead", Vector3(0.0f, 12.0f, 10.0f), 0.5f},
    }};
    // clang-format on
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(viewProj);
    // The reflection pass draws the world mirrored in the ground: the same camera,
    // with the mirror applied to the world first.
    const std::array<Plane, 6> mirrored = Plane::FrustumPlanes(Matrix::Reflection(ground) * viewProj);
    for (const Sphere& sphere : spheres) {
        std::cout << sphere.name << ": " << (Visible(planes, sphere) ? "drawn" : "culled") << ", in the reflection "
                  << (Visible(mirrored, sphere) ? "drawn" : "culled") << '\n';
    }
    return 0;
}

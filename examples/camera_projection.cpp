// A camera and a projection for one point: world -> view -> clip -> viewport pixel,
// and the pixel back to a point in the world.
#include <OrvixMath/OrvixMath.h>

#include <cstdio>

int main()
{
    using namespace Orvix;

    // The object's placement: scale, then rotate, then translate.
    const SQTTransform placement(Vector3(2.0f, 2.0f, 2.0f),
                                 Quaternion::RotationAxis(Vector3::UnitY, Math::ToRadians(30.0f)),
                                 Vector3(1.0f, 0.0f, 4.0f));
    const Matrix world(placement);

    // Left-handed camera: it looks along +Z of view space; depth runs 0 (near) to 1 (far).
    const Matrix view = Matrix::LookAtLH(Vector3(0.0f, 3.0f, -6.0f), // eye
                                         Vector3(0.0f, 0.0f, 0.0f),  // target
                                         Vector3::UnitY);            // up
    const float width = 1280.0f;
    const float height = 720.0f;
    const Matrix projection = Matrix::PerspectiveFovLH(Math::ToRadians(60.0f), width / height, 0.1f, 100.0f);

    // Row vectors: a point goes through p x world x view x projection, so the product is
    // formed in that order.
    const Matrix worldViewProj = Matrix::Multiply(Matrix::Multiply(world, view), projection);

    const Vector3 corner(0.5f, 0.5f, 0.5f); // a corner of the unit box, object space
    const Vector3 pixel = Vector3::Project(corner, worldViewProj, 0.0f, 0.0f, width, height, 0.0f, 1.0f);
    std::printf("object-space point (%.2f, %.2f, %.2f)\n", static_cast<double>(corner.X), static_cast<double>(corner.Y),
                static_cast<double>(corner.Z));
    std::printf("  -> pixel (%.2f, %.2f) at depth %.6f in a %.0fx%.0f viewport\n", static_cast<double>(pixel.X),
                static_cast<double>(pixel.Y), static_cast<double>(pixel.Z), static_cast<double>(width),
                static_cast<double>(height));

    // Back again: the same pixel and depth, unprojected through the same matrix.
    const Vector3 back = Vector3::Unproject(pixel, worldViewProj, 0.0f, 0.0f, width, height, 0.0f, 1.0f);
    std::printf("  -> back to (%.4f, %.4f, %.4f)\n", static_cast<double>(back.X), static_cast<double>(back.Y),
                static_cast<double>(back.Z));

    // The point in world space, for comparison (TransformCoord divides by w, here 1).
    const Vector3 inWorld = Vector3::TransformCoord(corner, world);
    std::printf("world-space point (%.4f, %.4f, %.4f)\n", static_cast<double>(inWorld.X),
                static_cast<double>(inWorld.Y), static_cast<double>(inWorld.Z));
    return 0;
}

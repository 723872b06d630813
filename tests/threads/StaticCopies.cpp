#include "StaticCopies.h"

namespace {

StaticCopies Make()
{
    using namespace Orvix;
    StaticCopies c;
    c.Identity = Matrix::Identity;
    c.Transform = SQTTransform::Identity;
    c.Rotation = Quaternion::Identity;
    c.One = Vector3::One;
    c.UnitY = Vector3::UnitY;
    c.UnitX = Vector2::UnitX;
    c.PI = Math::PI;
    c.FromTransform = Matrix(SQTTransform::Identity);
    c.Turned = Vector3::Transform(Vector3::UnitX, Quaternion::RotationAxis(Vector3::UnitY, Math::PIOver2));
    return c;
}

// A dynamic initialiser: it runs before main, in an order unspecified relative to other
// files' (and, in a static build, to the library's own), which is why the constants
// must already hold their values as data.
const StaticCopies g_copies = Make();

} // namespace

const StaticCopies& GetStaticCopies()
{
    return g_copies;
}

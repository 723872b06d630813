// Composition, inversion, blending and point transform of scale-rotation-translation
// records, each written with the members it documents.
#include "detail/FloatGuard.h"

#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>

namespace Orvix {

// Scale acts first, along the record's own axes, then rotation, then translation; the other
// methods build their translations around this order.
Vector3 SQTTransform::TransformPoint(const SQTTransform& transform, const Vector3& point)
{
    return Vector3::Transform(point * transform.Scale, transform.Rotation) + transform.Translation;
}

// The result applies first, then second. Scales 2 then 3 with translations (1,0,0) then (5,0,0)
// and no rotation give scale 6 and translation 1*3+5 = 8.
SQTTransform SQTTransform::Compose(const SQTTransform& first, const SQTTransform& second)
{
    const Vector3 scale = first.Scale * second.Scale;
    const Quaternion rotation = Quaternion::Multiply(first.Rotation, second.Rotation);
    // Second's scale, rotation and offset all act on first's translation, just as TransformPoint
    // would move that point.
    const Vector3 translation =
        Vector3::Transform(first.Translation * second.Scale, second.Rotation) + second.Translation;
    return SQTTransform(scale, rotation, translation);
}

SQTTransform SQTTransform::Inverse(const SQTTransform& transform)
{
    const Vector3 scale(1.0f / transform.Scale.X, 1.0f / transform.Scale.Y, 1.0f / transform.Scale.Z);
    // The conjugate undoes a rotation only when the quaternion has unit length.
    const Quaternion rotation = Quaternion::Conjugate(transform.Rotation);
    const Vector3 translation = Vector3::Transform(-transform.Translation, rotation) * scale;
    return SQTTransform(scale, rotation, translation);
}

SQTTransform SQTTransform::Blend(const SQTTransform& start, const SQTTransform& end, float amount)
{
    // The amount is passed on unclamped.
    return SQTTransform(Vector3::Lerp(start.Scale, end.Scale, amount),
                        Quaternion::Slerp(start.Rotation, end.Rotation, amount),
                        Vector3::Lerp(start.Translation, end.Translation, amount));
}

} // namespace Orvix

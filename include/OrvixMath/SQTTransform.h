#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>
#include <type_traits>

namespace Orvix {

/// A transform held as scale, then rotation, then translation: p goes to
/// ((p * Scale) rotated by Rotation) + Translation. Rotation is used as stored.
/// Matrix(const SQTTransform&) turns it into a matrix.
class ORVIX_MATH_API SQTTransform {
public:
    Vector3 Scale;
    Quaternion Rotation;
    Vector3 Translation;

    /// Scale (1, 1, 1), Rotation (0, 0, 0, 1), Translation (0, 0, 0).
    constexpr SQTTransform() : Scale(1.0f, 1.0f, 1.0f), Rotation(), Translation() {}
    constexpr SQTTransform(const Vector3& scale, const Quaternion& rotation,
                           const Vector3& translation)
        : Scale(scale), Rotation(rotation), Translation(translation) {}
    constexpr SQTTransform(const SQTTransform&) = default;
    constexpr SQTTransform(SQTTransform&&) = default;
    SQTTransform& operator=(const SQTTransform&) = default;
    SQTTransform& operator=(SQTTransform&&) = default;

    /// The identity transform: Scale (1, 1, 1), Rotation (0, 0, 0, 1), Translation
    /// (0, 0, 0), the values of Vector3::One, Quaternion::Identity and Vector3::Zero.
    /// Constant-initialised data, like every constant of the library: it holds its
    /// value before any code runs, so static initialisers elsewhere may use it.
    static const SQTTransform Identity;
};

static_assert(std::is_standard_layout<SQTTransform>::value, "SQTTransform must stay standard-layout");
static_assert(std::is_trivially_copyable<SQTTransform>::value, "SQTTransform must stay trivially copyable");
static_assert(sizeof(SQTTransform) == 10 * sizeof(float), "SQTTransform must be 10 packed floats");

} // namespace Orvix

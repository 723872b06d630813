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
    Vector3 Scale;       ///< Scale factors along X, Y, Z, applied first.
    Quaternion Rotation; ///< Rotation applied second, used as stored.
    Vector3 Translation; ///< Offset added last.

    /// @name Construction
    /// @{

    /// Scale (1, 1, 1), Rotation (0, 0, 0, 1), Translation (0, 0, 0).
    constexpr SQTTransform() : Scale(1.0f, 1.0f, 1.0f), Rotation(), Translation() {}
    /// The three parts as given.
    constexpr SQTTransform(const Vector3& scale, const Quaternion& rotation, const Vector3& translation)
        : Scale(scale), Rotation(rotation), Translation(translation)
    {}
    /// @}

    /// @name Copying
    /// @{

    /// Member-wise copies.
    constexpr SQTTransform(const SQTTransform&) = default;
    constexpr SQTTransform(SQTTransform&&) = default;
    SQTTransform& operator=(const SQTTransform&) = default;
    SQTTransform& operator=(SQTTransform&&) = default;
    /// @}

    /// The identity transform: Scale (1, 1, 1), Rotation (0, 0, 0, 1), Translation
    /// (0, 0, 0), the values of Vector3::One, Quaternion::Identity and Vector3::Zero.
    /// Constant-initialised data, like every constant of the library: it holds its
    /// value before any code runs, so static initialisers elsewhere may use it.
    static const SQTTransform Identity;

    /// @name Composition, inverse, blending and points
    /// @{

    /// ((point * Scale) rotated by Vector3::Transform(..., Rotation)) + Translation,
    /// component-wise products first. Agrees with Matrix(transform) up to rounding.
    static Vector3 TransformPoint(const SQTTransform& transform, const Vector3& point);
    /// first applied, then second: Scale = first.Scale * second.Scale (component-wise),
    /// Rotation = Quaternion::Multiply(first.Rotation, second.Rotation), Translation =
    /// Vector3::Transform(first.Translation * second.Scale, second.Rotation) +
    /// second.Translation. Exact in meaning (TransformPoint of the result matches the two
    /// steps up to rounding) when second.Scale is uniform or first.Rotation keeps every
    /// coordinate axis on its own line; a non-uniform second scale after a general
    /// rotation shears, which no SQTTransform can hold.
    static SQTTransform Compose(const SQTTransform& first, const SQTTransform& second);
    /// The transform that undoes transform, for a unit Rotation: Scale = (1 / Sx, 1 / Sy,
    /// 1 / Sz) (three divisions), Rotation = Quaternion::Conjugate(Rotation), Translation =
    /// Vector3::Transform(-Translation, that conjugate) * that Scale. Exact in meaning only
    /// when Scale is uniform or Rotation keeps every coordinate axis on its own line
    /// (non-uniform scale under a general rotation has no SQTTransform inverse); a zero
    /// scale gives infinities or NaN.
    static SQTTransform Inverse(const SQTTransform& transform);
    /// Vector3::Lerp of Scale and of Translation, Quaternion::Slerp of Rotation (shorter
    /// arc, not normalised), all with amount.
    static SQTTransform Blend(const SQTTransform& start, const SQTTransform& end, float amount);
    /// @}
};

static_assert(std::is_standard_layout<SQTTransform>::value, "SQTTransform must stay standard-layout");
static_assert(std::is_trivially_copyable<SQTTransform>::value, "SQTTransform must stay trivially copyable");
static_assert(sizeof(SQTTransform) == 10 * sizeof(float), "SQTTransform must be 10 packed floats");

} // namespace Orvix

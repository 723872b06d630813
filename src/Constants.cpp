// The library's constant objects. All but SQTTransform::Identity are constant-initialized
// data (constexpr constructors); SQTTransform::Identity is copied from three of them when
// the library is loaded, after they already hold their values.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

// Math::PI and Math::PIOver2 are constexpr members defined in the header, so callers
// can use them in constant expressions. The shared library still exports both as data
// objects, as it did before they were constexpr: a dllexport class exports them by
// itself, and on ELF the references below make sure they are emitted.
#if defined(__GNUC__) || defined(__clang__)
namespace {
[[maybe_unused]] __attribute__((used)) const float* const emittedConstants[] = {&Math::PI, &Math::PIOver2};
} // namespace
#endif

const Vector2 Vector2::Zero(0.0f, 0.0f);
const Vector2 Vector2::UnitX(1.0f, 0.0f);
const Vector2 Vector2::UnitY(0.0f, 1.0f);
const Vector2 Vector2::One(1.0f, 1.0f);

const Vector3 Vector3::Zero(0.0f, 0.0f, 0.0f);
const Vector3 Vector3::UnitX(1.0f, 0.0f, 0.0f);
const Vector3 Vector3::UnitY(0.0f, 1.0f, 0.0f);
const Vector3 Vector3::UnitZ(0.0f, 0.0f, 1.0f);
const Vector3 Vector3::One(1.0f, 1.0f, 1.0f);

const Quaternion Quaternion::Identity(0.0f, 0.0f, 0.0f, 1.0f);

const Matrix Matrix::Identity;

const SQTTransform SQTTransform::Identity(Vector3::One, Quaternion::Identity, Vector3::Zero);

} // namespace Orvix

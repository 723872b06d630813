// The library's constant objects. Every one is constant-initialised: a constexpr
// constructor on literal arguments, so each is data in the library's image before any
// code runs, and a static initialiser in any other translation unit or library may use
// them. Clang checks that each definition is constant-initialised; the constexpr
// object below makes any compiler check it for SQTTransform::Identity, the one
// composite of other classes.
#include "detail/FloatGuard.h"

#include <OrvixMath/OrvixMath.h>

#if defined(__clang__)
#  define ORVIX_MATH_CONSTANT_INIT [[clang::require_constant_initialization]]
#else
#  define ORVIX_MATH_CONSTANT_INIT
#endif

namespace Orvix {

// Math::PI and Math::PIOver2 are constexpr members defined in the header, so callers
// can use them in constant expressions. The shared library also exports both as data
// objects, for callers that take their address: a dllexport class exports them by
// itself, and on ELF the references below make sure they are emitted.
#if defined(__GNUC__) || defined(__clang__)
namespace {
[[maybe_unused]] __attribute__((used)) const float* const emittedConstants[] = {&Math::PI, &Math::PIOver2};
} // namespace
#endif

namespace {

// A constexpr object must be a constant expression; Identity is copied from it with a
// constexpr copy constructor, which makes its initialisation constant too.
constexpr SQTTransform kIdentityTransform(Vector3(1.0f, 1.0f, 1.0f), Quaternion(0.0f, 0.0f, 0.0f, 1.0f),
                                          Vector3(0.0f, 0.0f, 0.0f));
constexpr const SQTTransform& kI = kIdentityTransform;
static_assert(kI.Scale.X == 1.0f && kI.Scale.Y == 1.0f && kI.Scale.Z == 1.0f && kI.Rotation.X == 0.0f &&
                  kI.Rotation.Y == 0.0f && kI.Rotation.Z == 0.0f && kI.Rotation.W == 1.0f && kI.Translation.X == 0.0f &&
                  kI.Translation.Y == 0.0f && kI.Translation.Z == 0.0f,
              "SQTTransform::Identity is scale 1, no rotation, no translation");

} // namespace

ORVIX_MATH_CONSTANT_INIT const Vector2 Vector2::Zero(0.0f, 0.0f);
ORVIX_MATH_CONSTANT_INIT const Vector2 Vector2::UnitX(1.0f, 0.0f);
ORVIX_MATH_CONSTANT_INIT const Vector2 Vector2::UnitY(0.0f, 1.0f);
ORVIX_MATH_CONSTANT_INIT const Vector2 Vector2::One(1.0f, 1.0f);

ORVIX_MATH_CONSTANT_INIT const Vector3 Vector3::Zero(0.0f, 0.0f, 0.0f);
ORVIX_MATH_CONSTANT_INIT const Vector3 Vector3::UnitX(1.0f, 0.0f, 0.0f);
ORVIX_MATH_CONSTANT_INIT const Vector3 Vector3::UnitY(0.0f, 1.0f, 0.0f);
ORVIX_MATH_CONSTANT_INIT const Vector3 Vector3::UnitZ(0.0f, 0.0f, 1.0f);
ORVIX_MATH_CONSTANT_INIT const Vector3 Vector3::One(1.0f, 1.0f, 1.0f);

ORVIX_MATH_CONSTANT_INIT const Quaternion Quaternion::Identity(0.0f, 0.0f, 0.0f, 1.0f);

ORVIX_MATH_CONSTANT_INIT const Matrix Matrix::Identity;

ORVIX_MATH_CONSTANT_INIT const SQTTransform SQTTransform::Identity(kIdentityTransform);

} // namespace Orvix

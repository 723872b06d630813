// A lockstep simulation: every peer runs the same 1000 steps on the same inputs and must
// reach the same state, bit for bit, whatever compiler and flags built it. 64 bodies
// spin (quaternions), steer towards a heading (Slerp), report their attitude as Euler
// angles and take it back, damp their speed (Exp), ease their thrust (Pow), and keep a
// heat value with one line of the program's own arithmetic.
//
// The library's results are fixed by the library. The program's own arithmetic
// (`heat * 0.999f + spin * dt` and the position update) is this program's: it is linked to
// Orvix::ReproducibleMath, which compiles it with the library's floating-point flags (no
// fused multiply-add, no fast-math) whatever the build's own flags say, and each step
// runs under Math::FloatEnvironmentGuard (round to nearest, no flush-to-zero).
//
// Prints the environment it started in and a hash of the whole state every 100 steps.

#include <OrvixMath/OrvixMath.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using namespace Orvix;

constexpr int kBodies = 64;
constexpr int kSteps = 1000;
constexpr float kDt = 1.0f / 60.0f;

struct Body {
    Vector3 position;
    Vector3 velocity;
    Quaternion orientation;
    Vector3 spinAxis;
    float spin; // radians per second
    float heat;
    float thrust;
};

// FNV-1a over the bit patterns of every float of the state.
std::uint64_t Hash(const Body* bodies)
{
    std::uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < kBodies; ++i) {
        float values[sizeof(Body) / sizeof(float)];
        std::memcpy(values, &bodies[i], sizeof(Body));
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int k = 0; k < 4; ++k) {
                h ^= (bits >> (8 * k)) & 0xffu;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

void Step(Body* bodies, int step)
{
    // The environment the results assume, for this step only.
    const Math::FloatEnvironmentGuard guard;
    const float time = static_cast<float>(step) * kDt;
    for (int i = 0; i < kBodies; ++i) {
        Body& b = bodies[i];
        // Spin about the body's own axis.
        const Quaternion turn = Quaternion::RotationAxis(b.spinAxis, b.spin * kDt);
        b.orientation = Quaternion::Normalize(b.orientation * turn);
        // Steer towards a heading that sweeps around the vertical axis.
        const float heading = Math::Atan2(Math::Sin(time + static_cast<float>(i)), Math::Cos(time * 0.5f));
        const Quaternion goal = Quaternion::RotationYawPitchRoll(heading, 0.1f * Math::Atan(b.velocity.Y), 0.0f);
        b.orientation = Quaternion::Normalize(Quaternion::Slerp(b.orientation, goal, 0.05f));
        // Euler angles both ways: the attitude as angles, damped in roll, and back.
        Vector3 angles = b.orientation.ToEulerAngles(RotationOrder::XYZ);
        angles.Z = angles.Z * 0.98f;
        b.orientation = Quaternion::RotationEulerAngles(angles, RotationOrder::XYZ);
        // Thrust along the body's forward axis, eased in; speed damped exponentially.
        b.thrust = Math::Pow(Math::Clamp01(time * 0.25f), 1.5f);
        const Vector3 forward = Vector3::Transform(Vector3::UnitZ, b.orientation);
        b.velocity = b.velocity * Math::Exp(-0.3f * kDt) + forward * (b.thrust * kDt);
        const float speed = Math::Hypot(Math::Hypot(b.velocity.X, b.velocity.Y), b.velocity.Z);
        // The program's own arithmetic: its compiler would fuse these into multiply-adds
        // under -ffp-contract=fast (or by default on AArch64) without the target's flags.
        b.position.X = b.position.X + b.velocity.X * kDt;
        b.position.Y = b.position.Y + b.velocity.Y * kDt;
        b.position.Z = b.position.Z + b.velocity.Z * kDt;
        b.heat = b.heat * 0.999f + b.spin * kDt;
        b.spin = b.spin * 0.9995f + speed * 0.01f + Math::Log2(1.0f + b.heat) * 0.001f;
    }
}

} // namespace

int main()
{
    const Math::FloatEnvironment start = Math::CheckFloatEnvironment();
    std::printf("environment at start: %s%s%s%s\n",
                start.IsDefault() ? "as the results assume" : "differs:", start.roundingNotToNearest ? " rounding" : "",
                start.flushToZero ? " flush-to-zero" : "", start.denormalsAreZero ? " denormals-are-zero" : "");

    Body bodies[kBodies];
    Randomizer random(20240611);
    // Three draws per vector, in named steps: the order in which a compiler evaluates
    // function arguments is unspecified (GCC and Clang differ), so
    // Vector3(random.GetFloat...(), random.GetFloat...(), ...) is not reproducible.
    const auto draw = [&random](float lo, float hi, float loZ, float hiZ) {
        const float x = random.GetFloatRange(lo, hi);
        const float y = random.GetFloatRange(lo, hi);
        const float z = random.GetFloatRange(loZ, hiZ);
        return Vector3(x, y, z);
    };
    for (Body& b : bodies) {
        b.position = draw(-10.0f, 10.0f, -10.0f, 10.0f);
        b.velocity = draw(-1.0f, 1.0f, -1.0f, 1.0f);
        b.orientation = Quaternion::Identity;
        b.spinAxis = Vector3::Normalize(draw(-1.0f, 1.0f, 0.1f, 1.0f));
        b.spin = random.GetFloatRange(0.5f, 3.0f);
        b.heat = 0.0f;
        b.thrust = 0.0f;
    }
    for (int step = 1; step <= kSteps; ++step) {
        Step(bodies, step);
        if (step % 100 == 0) {
            std::printf("step %4d state %016" PRIx64 "\n", step, Hash(bodies));
        }
    }
    return 0;
}

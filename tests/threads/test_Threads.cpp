// Threads using the library at once: each has its own Randomizer and objects, all read
// the shared constants and one shared matrix, and every thread's results must be the
// bits the same work gives on one thread. Under ThreadSanitizer (the tsan preset) any
// data race in the library is reported as well.
#include "StaticCopies.h"
#include "TestSupport.h"

#include <OrvixMath/OrvixMath.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace Orvix;
using OrvixTest::Bits;

namespace {

constexpr int kThreads = 8;
constexpr int kIterations = 20000;

// FNV-1a over the bit patterns of the results.
class Digest {
public:
    void Add(std::uint32_t word)
    {
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((word >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    }
    template <class T>
    void Add(const T& value)
    {
        static_assert(sizeof(T) % 4 == 0, "a record of 32-bit fields");
        std::uint32_t words[sizeof(T) / 4];
        std::memcpy(words, &value, sizeof(T));
        for (const std::uint32_t w : words) {
            Add(w);
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

// The camera every thread reads, built once before the threads start.
const Matrix& SharedView()
{
    static const Matrix view = Matrix::LookAtLH(Vector3(2.0f, 3.0f, -6.0f), Vector3::Zero, Vector3::UnitY);
    return view;
}

// One thread's work: a mix of every class, fed by its own generator and the constants.
std::uint64_t Work(int seed)
{
    Randomizer random(seed);
    Digest digest;
    const Matrix projection = Matrix::PerspectiveFovLH(Math::PI / 3.0f, 1.5f, 0.1f, 100.0f);
    const Plane ground(Vector3::Zero, Vector3::UnitY);
    char text[128];
    for (int i = 0; i < kIterations; ++i) {
        const Vector3 axis =
            Vector3::Normalize(random.GetFloatRange(-1.0f, 1.0f), random.GetFloatRange(-1.0f, 1.0f), 1.0f);
        const Quaternion q = Quaternion::RotationAxis(axis, random.GetFloat(Math::PI));
        const Quaternion blended = Quaternion::Slerp(Quaternion::Identity, q, random.GetFloat());
        const float scale = random.GetFloatRange(0.5f, 2.0f);
        const SQTTransform placement(Vector3(scale, scale, scale), blended,
                                     Vector3(random.GetFloatWidth(0.0f, 5.0f), 1.0f, random.GetFloatWidth(0.0f, 5.0f)));
        const Matrix world = Matrix(placement);
        const Matrix wvp = Matrix::Multiply(Matrix::Multiply(world, SharedView()), projection);
        const Vector3 p(random.GetFloat(), random.GetFloat(), random.GetFloat());
        const Vector3 screen = Vector3::Project(p, wvp, 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f);
        const Vector3 back = Vector3::Unproject(screen, wvp, 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f);
        Vector3 hit;
        const bool crosses = ground.Intersects(back, Vector3(back.X, back.Y - 1.0f, back.Z), &hit);
        bool unique = false;
        const Vector3 angles = Matrix::RotationQuaternion(blended).ToEulerAngles(RotationOrder::ZXY, &unique);
        Matrix inverse = Matrix::Multiply(world, Matrix::Identity);
        inverse.Inverse();
        const Vector4 v4 = Vector4::Transform(Vector4(p, 1.0f), inverse);
        const Vector2 v2 = Vector2::Lerp(Vector2::UnitX, Vector2::UnitY, random.GetFloat());
        digest.Add(screen);
        digest.Add(back);
        digest.Add(crosses ? hit : Vector3::Zero);
        digest.Add(angles);
        digest.Add(static_cast<std::uint32_t>(unique));
        digest.Add(v4);
        digest.Add(v2);
        digest.Add(static_cast<std::uint32_t>(random.GetIntRange(-100, 100)));
        if (i % 64 == 0) {
            // Print through a format of the caller's, to a stream of this thread's own.
            FILE* stream = std::tmpfile();
            if (stream != nullptr) {
                screen.Print("%.3f %.3f %.3f", stream);
                std::rewind(stream);
                const std::size_t n = std::fread(text, 1, sizeof text - 1, stream);
                std::fclose(stream);
                for (std::size_t k = 0; k < n; ++k) {
                    digest.Add(static_cast<std::uint32_t>(static_cast<unsigned char>(text[k])));
                }
            }
        }
    }
    return digest.Value();
}

TEST(Threads, ConstantsCopiedByAnotherFilesStaticInitialiserHoldTheirValues)
{
    const StaticCopies& c = GetStaticCopies();
    EXPECT_BITS(c.Identity, Matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_BITS(c.Transform.Scale, Vector3(1, 1, 1));
    EXPECT_BITS(c.Transform.Rotation, Quaternion(0, 0, 0, 1));
    EXPECT_BITS(c.Transform.Translation, Vector3(0, 0, 0));
    EXPECT_BITS(c.Rotation, Quaternion(0, 0, 0, 1));
    EXPECT_BITS(c.One, Vector3(1, 1, 1));
    EXPECT_BITS(c.UnitY, Vector3(0, 1, 0));
    EXPECT_BITS(c.UnitX, Vector2(1, 0));
    EXPECT_EQ(Bits(c.PI), Bits(3.14159265358979f));
    EXPECT_BITS(c.FromTransform, Matrix::Identity);
    // Computed then and now: the same bits.
    EXPECT_BITS(c.Turned, Vector3::Transform(Vector3::UnitX, Quaternion::RotationAxis(Vector3::UnitY, Math::PIOver2)));
}

TEST(Threads, ManyThreadsGetTheBitsOfOneThread)
{
    std::vector<std::uint64_t> alone(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        alone[static_cast<std::size_t>(t)] = Work(t + 1);
    }
    std::vector<std::uint64_t> together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &together] { together[static_cast<std::size_t>(t)] = Work(t + 1); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(together[static_cast<std::size_t>(t)], alone[static_cast<std::size_t>(t)]) << "thread " << t;
    }
    // Distinct seeds did distinct work.
    EXPECT_NE(alone[0], alone[1]);
}

TEST(Threads, TimeSeededRandomizersConstructedAtOnce)
{
    // The default constructor reads the clock; constructing one on every thread at once
    // is safe, and a copy continues with its original's sequence.
    std::vector<int> ok(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ok] {
            Randomizer random;
            Randomizer copy = random;
            int same = 1;
            for (int i = 0; i < 1000; ++i) {
                same &= random.GetInt() == copy.GetInt() ? 1 : 0;
            }
            ok[static_cast<std::size_t>(t)] = same;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(ok[static_cast<std::size_t>(t)], 1) << "thread " << t;
    }
}

} // namespace

// The C++ side of bench.py: Vector3::TransformCoord's array form over 10^6 points and the
// single call, minimum times over repeated runs. Prints "array_ns_per_point <x>" and
// "single_ns_per_call <y>". With --once, one array call and nothing else (for counting
// instructions under callgrind).
#include <OrvixMath/OrvixMath.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

// Draws a million points from a fixed seed and one rotation-translation matrix, which both timings
// share. With --once it makes a single array call and stops. Otherwise the array form is timed
// over 30 runs, then the single call over 10 runs of the first 100,000 points, and the fastest run
// of each is printed per point or per call. The exit status depends on a computed value, which
// keeps that work from being optimised away.
int main(int argc, char** argv)
{
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t n = 1000000;
    Orvix::Randomizer r(1);
    std::vector<Orvix::Vector3> in(n);
    std::vector<Orvix::Vector3> out(n);
    for (auto& p : in) {
        // Named locals fix the order of the three draws; constructor arguments could be evaluated
        // in another order.
        const float x = r.GetFloatRange(-100.0f, 100.0f);
        const float y = r.GetFloatRange(-100.0f, 100.0f);
        const float z = r.GetFloatRange(-100.0f, 100.0f);
        p = Orvix::Vector3(x, y, z);
    }
    Orvix::Matrix mat = Orvix::Matrix::RotationYawPitchRoll(0.3f, -1.2f, 2.0f);
    mat.Translate(1.0f, -2.0f, 3.5f);

    if (once) {
        Orvix::Vector3::TransformCoord(out.data(), in.data(), n, mat);
        return out[n / 2].X == 12345.0f ? 1 : 0;
    }
    double best = 1e30;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        Orvix::Vector3::TransformCoord(out.data(), in.data(), n, mat);
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        best = std::min(best, took.count() / n);
    }
    std::printf("array_ns_per_point %.4f\n", best);

    double bestSingle = 1e30;
    // Being volatile, it forces a load and a store per call.
    volatile float sink = 0.0f;
    for (int run = 0; run < 10; ++run) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < 100000; ++i) {
            const Orvix::Vector3 v = Orvix::Vector3::TransformCoord(in[i], mat);
            sink = sink + v.X;
        }
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        bestSingle = std::min(bestSingle, took.count() / 100000);
    }
    std::printf("single_ns_per_call %.4f\n", bestSingle);
    return sink == 12345.0f ? 1 : 0;
}

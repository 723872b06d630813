// orvix-bench entry point: records the sizes of each library's types in the run's
// context, checks that every peer computes the same results as OrvixMath on the
// benchmark inputs (so that like is compared with like), then runs the benchmarks.
//
// Own flags, taken out before Google Benchmark sees the rest:
//   --skip_checks   do not run the checks
//   --checks_only   run the checks only; exit status 1 if any peer disagrees

#include "BenchSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace OrvixBench {
namespace {

struct Check {
    const char* operation;
    double tolerance;
    CheckFunction function;
};

std::vector<Check>& Checks()
{
    static std::vector<Check> checks;
    return checks;
}

template <typename T>
void AddSize(const char* type, const char* library)
{
    benchmark::AddCustomContext(std::string("sizeof:") + type + ":" + library,
                                "sizeof=" + std::to_string(sizeof(T)) + " alignof=" + std::to_string(alignof(T)));
}

void AddContext()
{
    benchmark::AddCustomContext("orvix_bench_config", ORVIX_BENCH_CONFIG);
    benchmark::AddCustomContext("orvix_bench_elements", std::to_string(kCount));
    AddSize<Orvix::Vector3>("Vector3", "OrvixMath");
    AddSize<glm::vec3>("Vector3", "GLM");
    AddSize<Eigen::Vector3f>("Vector3", "Eigen");
    AddSize<Orvix::Vector4>("Vector4", "OrvixMath");
    AddSize<glm::vec4>("Vector4", "GLM");
    AddSize<Eigen::Vector4f>("Vector4", "Eigen");
    AddSize<Orvix::Quaternion>("Quaternion", "OrvixMath");
    AddSize<glm::quat>("Quaternion", "GLM");
    AddSize<Eigen::Quaternionf>("Quaternion", "Eigen");
    AddSize<Orvix::Matrix>("Matrix", "OrvixMath");
    AddSize<glm::mat4>("Matrix", "GLM");
    AddSize<Eigen::Matrix4f>("Matrix", "Eigen");
}

/// Runs every check; returns the number of peers outside their tolerance.
int RunChecks()
{
    std::vector<Check> checks = Checks();
    std::sort(checks.begin(), checks.end(),
              [](const Check& a, const Check& b) { return std::strcmp(a.operation, b.operation) < 0; });
    int failures = 0;
    for (const Check& check : checks) {
        for (const PeerError& result : check.function()) {
            // A NaN error (a NaN in one result only) counts as a mismatch.
            const bool ok = result.error <= check.tolerance;
            failures += ok ? 0 : 1;
            std::fprintf(stderr, "check %-24s %-6s max error %.3g (tolerance %.0e) %s\n", check.operation,
                         result.peer.c_str(), result.error, check.tolerance, ok ? "ok" : "MISMATCH");
        }
    }
    return failures;
}

} // namespace

double MaxError(const float* a, const float* b, std::size_t count)
{
    double worst = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(a[i]);
        const double y = static_cast<double>(b[i]);
        if (std::isnan(x) != std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
        if (std::isnan(x)) continue;
        const double scale = std::max({1.0, std::fabs(x), std::fabs(y)});
        worst = std::max(worst, std::fabs(x - y) / scale);
    }
    return worst;
}

bool RegisterCheck(const char* operation, double tolerance, CheckFunction check)
{
    Checks().push_back(Check{operation, tolerance, check});
    return true;
}

} // namespace OrvixBench

int main(int argc, char** argv)
{
    bool skipChecks = false;
    bool checksOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--skip_checks") == 0)
            skipChecks = true;
        else if (std::strcmp(argv[i], "--checks_only") == 0)
            checksOnly = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;

    if (checksOnly) return OrvixBench::RunChecks() == 0 ? 0 : 1;
    if (!skipChecks) OrvixBench::RunChecks();

    OrvixBench::AddContext();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

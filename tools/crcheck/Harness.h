#pragma once

// What orvix-crcheck and orvix-crcheck-elementary share: bit helpers and the seeded
// generator, the MPFR reference and its rounding to float, the bookkeeping of wrong and
// hardest cases, the options, the report lines, and the run over chunks of inputs on a
// pool of threads.

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crcheck {

std::uint32_t Bits(float value);
float FromBits(std::uint32_t bits);
// Equal bits, or both NaN.
bool Same(float a, float b);
std::uint64_t SplitMix(std::uint64_t& state);
// Any finite float, exponents uniform.
float Finite(std::uint32_t bits);

// Per-thread MPFR state: the reference value v, its float rounding and its distance from
// the nearest rounding boundary. Sets the thread's exponent range to the floats'.
struct Reference {
    mpfr_t x, y, v, t;
    // quick: measure the hardness of cases far from a boundary through a double (see Round).
    Reference(mpfr_prec_t precision, bool quick);
    ~Reference();
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    // Rounds v (a rounding to the reference precision with the given ternary value) to the
    // float nearest the exact value, and sets hardness to the distance of the exact value
    // from the nearest float rounding boundary in float ulps (0.5 for exact floats and NaN).
    // Where v lies exactly halfway between two floats, the ternary value says on which side
    // the exact value lies. With quick, a case farther than 2^-20 ulps from a boundary is
    // rounded and measured through the double nearest v (to about 2^-29 ulps).
    float Round(int ternary, double& hardness);

private:
    mpfr_prec_t precision_;
    bool quick_;
};

// A function of one float argument or of two: the library's and MPFR's.
struct Checked {
    float (*own)(float);
    int (*mpfr)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    float (*own2)(float, float);
    int (*mpfr2)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
};

// The library's result at a (and b).
float Own(const Checked& f, float a, float b);
// The correctly rounded result at a (and b) from MPFR, and its hardness (Reference::Round).
float Expected(Reference& ref, const Checked& f, float a, float b, double& hardness);

struct Case {
    float a, b;
    float got, expected;
    double hardness;
};

struct Result {
    std::uint64_t checked = 0;
    std::uint64_t wrong = 0;
    std::vector<Case> wrongCases; // the first few
    std::vector<Case> hardest;    // sorted, hardest first
    std::vector<Case> hardestOff; // the same without results exactly halfway
};

constexpr std::size_t kWrongListed = 20;

void KeepHardest(std::vector<Case>& list, const Case& c, std::size_t keep);
void Merge(Result& into, const Result& from, std::size_t keep);
// Counts a checked case: wrong when got differs from expected, and among the hardest.
void Record(Result& result, const Case& c, std::size_t keep);
// Counts a case that has no hardness (a comparison of two of the library's results).
void RecordComparison(Result& result, const Case& c);

struct Options {
    std::vector<int> functions; // indices into the tool's names
    unsigned threads = 8;
    std::uint64_t sample = 0; // 0: all 2^32
    std::uint64_t pairs = 100000000;
    std::uint64_t seed = 1;
    std::size_t hardest = 12;
    std::uint64_t rangeLo = 0;
    std::uint64_t rangeHi = 1ull << 32;
    bool lanes = false;
    std::string writeHardest;
    std::string cases;
};

// Which of the options beyond the common ones a tool takes.
struct OptionSet {
    const char* const* names; // the functions
    int count;
    const char* source; // named in the message on an unknown option
    bool lanes;         // --lanes, --write-hardest, --cases
};

// Parses argv into options (whose defaults the caller sets); every function when none is
// named. Prints the reason and returns false on a bad option.
bool ParseOptions(int argc, char** argv, const OptionSet& set, Options& options);

// The index of name among names, -1 if it is not there.
int FunctionIndex(const char* const* names, int count, const std::string& name);

// The first line of a run: threads, seed, inputs, pairs (of what: pairsOf) and MPFR.
void PrintHeader(const char* tool, const Options& options, const char* pairsOf);

// " -> got expected (value), hardness ulp from a boundary" after a case's inputs.
void PrintOutcome(const Case& c);

// The report of one function's run: counts and time, the wrong cases, the hardest ones
// (and those not exactly halfway, when the hardest are). print prints a case's line.
template <class Print>
void PrintResult(const char* name, const Result& result, double seconds, bool hardest, Print print)
{
    std::printf("%-6s %llu checked, %llu wrong, %.1f s\n", name, static_cast<unsigned long long>(result.checked),
                static_cast<unsigned long long>(result.wrong), seconds);
    for (const Case& c : result.wrongCases) {
        std::printf("  WRONG");
        print(c);
    }
    if (hardest) {
        std::printf("  hardest:\n");
        for (const Case& c : result.hardest) {
            print(c);
        }
        if (!result.hardest.empty() && result.hardest.front().hardness == 0.0) {
            std::printf("  hardest of those not exactly halfway:\n");
            for (const Case& c : result.hardestOff) {
                print(c);
            }
        }
    }
    std::fflush(stdout);
}

// The seconds run() takes.
template <class Run>
double Seconds(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The last line of a run, and the exit status: 0 when no result is wrong, 1 otherwise.
int Conclude(std::uint64_t wrong);

constexpr std::uint64_t kChunk = 1u << 16;

// Whether the one-argument functions run over every bit pattern of the range.
bool Exhaustive(const Options& options);
// Whether that range is all 2^32 patterns.
bool FullRange(const Options& options);
// The number of inputs of a function: options.pairs for one of two arguments, else the
// range's patterns or the sample.
std::uint64_t InputCount(const Options& options, bool pair);
// One-argument input number i: the range's patterns in order, or one drawn from them.
float RangeInput(const Options& options, std::uint64_t& state, std::uint64_t i);

// The seeded generator's state for a chunk of a function's inputs.
std::uint64_t ChunkState(const Options& options, int function, std::uint64_t chunk);

// Runs body(worker, chunk) for every chunk below chunks on options.threads threads, each
// with its own Worker (constructed in its thread), then finish(worker) under a lock.
template <class Worker, class Body, class Finish>
void ForEachChunk(unsigned threads, std::uint64_t chunks, Body body, Finish finish)
{
    std::atomic<std::uint64_t> next{0};
    std::mutex mutex;
    auto run = [&] {
        Worker worker;
        for (;;) {
            const std::uint64_t chunk = next.fetch_add(1);
            if (chunk >= chunks) {
                break;
            }
            body(worker, chunk);
        }
        const std::lock_guard<std::mutex> lock(mutex);
        finish(worker);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(run);
    }
    for (std::thread& t : pool) {
        t.join();
    }
}

// One function's check against MPFR: total inputs in chunks, check(reference, state,
// index, result) checking input index with the chunk's seeded state; progress on stderr.
template <mpfr_prec_t kPrecision, bool kQuick, class Check>
Result RunChecks(const Options& options, int function, const char* name, std::uint64_t total, Check check)
{
    struct Worker {
        Reference ref{kPrecision, kQuick};
        Result local;
    };
    const std::uint64_t chunks = (total + kChunk - 1) / kChunk;
    Result merged;
    ForEachChunk<Worker>(
        options.threads, chunks,
        [&](Worker& worker, std::uint64_t chunk) {
            if (chunks >= 64 && chunk % (chunks / 16) == 0 && chunk != 0) {
                std::fprintf(stderr, "%s: %.0f %%\n", name,
                             100.0 * static_cast<double>(chunk) / static_cast<double>(chunks));
            }
            std::uint64_t state = ChunkState(options, function, chunk);
            const std::uint64_t end = std::min(total, (chunk + 1) * kChunk);
            for (std::uint64_t i = chunk * kChunk; i < end; ++i) {
                check(worker.ref, state, i, worker.local);
            }
        },
        [&](Worker& worker) { Merge(merged, worker.local, options.hardest); });
    return merged;
}

} // namespace crcheck

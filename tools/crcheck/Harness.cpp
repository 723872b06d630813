/*
 * Checks float functions bit for bit against correctly rounded results from MPFR. For an input,
 * Own gives the library's value, while Expected passes MPFR's result and ternary value to
 * Reference::Round, which returns the float and its distance from a rounding boundary. Record
 * enters such a case in a Result, and Merge folds one Result into another. ParseOptions must
 * accept the options first, because RangeInput divides by the width of the range it validates.
 */
#include "Harness.h"

#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace crcheck {

std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// NaNs match whatever their payload. Everything else goes by bits, so 0.0 and -0.0 (0x00000000 and
// 0x80000000) differ here although == calls them equal.
bool Same(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b);
}

// The state moves by an odd constant modulo 2^64, so it takes all 2^64 values before repeating;
// the shifts and multiplications scramble only the returned copy.
std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float Finite(std::uint32_t bits)
{
    const std::uint32_t exponent = (bits >> 23) % 255u;
    return FromBits((exponent << 23) | (bits & 0x007fffffu));
}

Reference::Reference(mpfr_prec_t precision, bool quick) : precision_(precision), quick_(quick)
{
    // MPFR's significand lies in [0.5, 1), so the smallest subnormal float, 2^-149, is 0.5 *
    // 2^-148. mpfr_subnormalize in Round relies on this minimum to find where precision shrinks.
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_inits2(precision, x, y, v, t, static_cast<mpfr_ptr>(nullptr));
}

Reference::~Reference()
{
    mpfr_clears(x, y, v, t, static_cast<mpfr_ptr>(nullptr));
}

float Reference::Round(int ternary, double& hardness)
{
    // Zeros, infinities and NaN return with this value, which Record keeps out of the hardest
    // lists.
    hardness = 0.5;
    if (!mpfr_number_p(v) || mpfr_zero_p(v)) {
        return mpfr_get_flt(v, MPFR_RNDN);
    }
    if (quick_) {
        // d = v rounded to 53 bits lies within 2^-29 float ulps of v, so when d is farther
        // than 2^-20 ulps from every halfway point (which are doubles), v rounds to the same
        // float as d, and the conversion of d rounds correctly, subnormal and overflowing
        // results included.
        const double d = mpfr_get_d(v, MPFR_RNDN);
        int exponent;
        (void)std::frexp(d, &exponent); // |d| in [2^(exponent - 1), 2^exponent)
        // In float ulps, a halfway point has the fraction 0.5. For d = 1 + 2^-25 the ulp is 2^-23
        // and scaled is 2^23 + 0.25, so quick is 0.25 and d decides; 1 + 2^-24 gives 0 and needs
        // the full-precision path.
        const double scaled = std::ldexp(std::fabs(d), -std::max(exponent - 24, -149));
        const double quick = std::fabs((scaled - std::floor(scaled)) - 0.5);
        if (quick > 0x1p-20) {
            hardness = quick;
            return static_cast<float>(d);
        }
    }
    // ulp exponent of a float in v's binade (subnormal spacing below 2^-126).
    const long e = std::max<long>(static_cast<long>(mpfr_get_exp(v)) - 24, -149);
    mpfr_mul_2si(t, v, -e, MPFR_RNDN); // exact
    mpfr_abs(t, t, MPFR_RNDN);
    mpfr_frac(t, t, MPFR_RNDN);       // exact
    mpfr_sub_d(t, t, 0.5, MPFR_RNDN); // exact
    const double offset = mpfr_get_d(t, MPFR_RNDN);
    hardness = std::fabs(offset);
    // Kept for a true tie (ternary 0), which goes to the even significand. A positive ternary
    // means v lies above the exact value.
    mpfr_rnd_t mode = MPFR_RNDN;
    if (offset == 0.0 && ternary != 0) {
        // v is halfway; the exact value lies on the ternary's side of it.
        mode = ternary > 0 ? MPFR_RNDD : MPFR_RNDU;
    }
    // Changing the precision discards t's value, so offset has to be read before this.
    mpfr_set_prec(t, 24);
    int inexact = mpfr_set(t, v, mode);
    // Subnormal floats have fewer than 24 bits; the ternary of the first rounding lets MPFR avoid
    // a double-rounding error.
    inexact = mpfr_subnormalize(t, inexact, mode);
    const float result = mpfr_get_flt(t, MPFR_RNDN);
    // The next call scales v into t and would lose the deciding bits at 24.
    mpfr_set_prec(t, precision_);
    return result;
}

// Expected chooses by f.mpfr, not by f.own, so an entry must fill both one-argument pointers or
// both two-argument ones.
float Own(const Checked& f, float a, float b)
{
    return f.own != nullptr ? f.own(a) : f.own2(a, b);
}

float Expected(Reference& ref, const Checked& f, float a, float b, double& hardness)
{
    mpfr_set_flt(ref.x, a, MPFR_RNDN);
    int ternary;
    if (f.mpfr != nullptr) {
        ternary = f.mpfr(ref.v, ref.x, MPFR_RNDN);
    } else {
        mpfr_set_flt(ref.y, b, MPFR_RNDN);
        ternary = f.mpfr2(ref.v, ref.x, ref.y, MPFR_RNDN);
    }
    return ref.Round(ternary, hardness);
}

// Keeps list ascending by hardness and at most keep long, provided each call on it passes the same
// keep. Ties go after earlier entries: with keep 3 and 0.1, 0.2, 0.3, a new 0.2 lands third and
// 0.3 drops out; a new 0.3 is refused.
void KeepHardest(std::vector<Case>& list, const Case& c, std::size_t keep)
{
    if (keep == 0 || (list.size() == keep && c.hardness >= list.back().hardness)) {
        return;
    }
    list.insert(std::upper_bound(list.begin(), list.end(), c,
                                 [](const Case& l, const Case& r) { return l.hardness < r.hardness; }),
                c);
    if (list.size() > keep) {
        list.pop_back();
    }
}

// Needs outside locking when threads share into, as ForEachChunk gives its finish step. Merging
// the short lists loses nothing: a case one worker dropped had keep others at least as hard.
void Merge(Result& into, const Result& from, std::size_t keep)
{
    into.checked += from.checked;
    into.wrong += from.wrong;
    for (const Case& c : from.wrongCases) {
        if (into.wrongCases.size() < kWrongListed) {
            into.wrongCases.push_back(c);
        }
    }
    for (const Case& c : from.hardest) {
        KeepHardest(into.hardest, c, keep);
    }
    for (const Case& c : from.hardestOff) {
        KeepHardest(into.hardestOff, c, keep);
    }
}

void RecordComparison(Result& result, const Case& c)
{
    ++result.checked;
    if (!Same(c.got, c.expected)) {
        ++result.wrong;
        if (result.wrongCases.size() < kWrongListed) {
            result.wrongCases.push_back(c);
        }
    }
}

void Record(Result& result, const Case& c, std::size_t keep)
{
    RecordComparison(result, c);
    // Exact floats and NaN measure 0.5 and are no test of rounding. Ties, at 0, could fill the
    // first list, so the second leaves them out.
    if (c.hardness < 0.5) {
        KeepHardest(result.hardest, c, keep);
        if (c.hardness > 0.0) {
            KeepHardest(result.hardestOff, c, keep);
        }
    }
}

int FunctionIndex(const char* const* names, int count, const std::string& name)
{
    for (int i = 0; i < count; ++i) {
        if (name == names[i]) {
            return i;
        }
    }
    return -1;
}

bool ParseOptions(int argc, char** argv, const OptionSet& set, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Returns the text after the prefix, or null. It points into arg, so it is valid for this
        // iteration only.
        const auto value = [&](const char* name) -> const char* {
            const std::size_t n = std::strlen(name);
            return arg.compare(0, n, name) == 0 ? arg.c_str() + n : nullptr;
        };
        if (const char* v = value("--functions=")) {
            const std::string list = v;
            std::size_t start = 0;
            while (start <= list.size()) {
                // Without the clamp, npos + 1 would wrap start to 0 and loop forever. For "a,b"
                // start goes 0, 2, 4 and stops past size 3; a trailing comma yields an empty name
                // to look up.
                const std::size_t comma = std::min(list.find(',', start), list.size());
                const std::string name = list.substr(start, comma - start);
                const int found = FunctionIndex(set.names, set.count, name);
                if (found < 0) {
                    std::fprintf(stderr, "unknown function '%s'\n", name.c_str());
                    return false;
                }
                options.functions.push_back(found);
                start = comma + 1;
            }
        } else if (const char* t = value("--threads=")) {
            options.threads = static_cast<unsigned>(std::max(1L, std::strtol(t, nullptr, 10)));
        } else if (const char* s = value("--sample=")) {
            options.sample = std::strtoull(s, nullptr, 10);
        } else if (const char* p = value("--pairs=")) {
            options.pairs = std::strtoull(p, nullptr, 10);
        } else if (const char* d = value("--seed=")) {
            options.seed = std::strtoull(d, nullptr, 10);
        } else if (const char* g = value("--range=")) {
            char* end = nullptr;
            options.rangeLo = std::strtoull(g, &end, 16);
            // The upper end is exclusive: 3f800000:3f800010 covers 16 patterns from 1.0 up. A
            // missing colon gives 0, which the next test rejects.
            options.rangeHi = (end != nullptr && *end == ':') ? std::strtoull(end + 1, nullptr, 16) : 0;
            if (options.rangeHi <= options.rangeLo || options.rangeHi > (1ull << 32)) {
                std::fprintf(stderr, "--range wants LO:HI with LO < HI <= 100000000 (hex)\n");
                return false;
            }
        } else if (const char* w = set.lanes ? value("--write-hardest=") : nullptr) {
            options.writeHardest = w;
        } else if (const char* k = set.lanes ? value("--cases=") : nullptr) {
            options.cases = k;
        } else if (set.lanes && arg == "--lanes") {
            options.lanes = true;
        } else if (const char* h = value("--hardest=")) {
            options.hardest = static_cast<std::size_t>(std::strtoul(h, nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option '%s' (see the comment at the top of %s)\n", arg.c_str(), set.source);
            return false;
        }
    }
    if (options.functions.empty()) {
        for (int f = 0; f < set.count; ++f) {
            options.functions.push_back(f);
        }
    }
    return true;
}

void PrintHeader(const char* tool, const Options& options, const char* pairsOf)
{
    const bool all = options.rangeHi - options.rangeLo == (1ull << 32);
    std::printf("%s: %u threads, seed %" PRIu64 ", %s inputs per one-argument function "
                "(bit patterns %08" PRIx64 " to %08" PRIx64 "), %" PRIu64 " %s; MPFR %s\n",
                tool, options.threads, options.seed,
                options.sample == 0 ? (all ? "all 2^32" : "all") : std::to_string(options.sample).c_str(),
                options.rangeLo, options.rangeHi - 1, options.pairs, pairsOf, mpfr_get_version());
}

void PrintOutcome(const Case& c)
{
    std::printf(" -> 0x%08" PRIx32 " expected 0x%08" PRIx32 " (%.9g), %.3g ulp from a boundary\n", Bits(c.got),
                Bits(c.expected), static_cast<double>(c.expected), c.hardness);
}

bool Exhaustive(const Options& options)
{
    return options.sample == 0;
}

bool FullRange(const Options& options)
{
    return options.rangeHi - options.rangeLo == (1ull << 32);
}

std::uint64_t InputCount(const Options& options, bool pair)
{
    return pair ? options.pairs : (Exhaustive(options) ? options.rangeHi - options.rangeLo : options.sample);
}

// When exhaustive, i picks the pattern and state stays untouched. When sampling, i is ignored and
// state advances, so a chunk's inputs depend on the order of calls, and patterns can repeat.
float RangeInput(const Options& options, std::uint64_t& state, std::uint64_t i)
{
    if (Exhaustive(options)) {
        return FromBits(static_cast<std::uint32_t>(options.rangeLo + i));
    }
    return FromBits(
        static_cast<std::uint32_t>(options.rangeLo + SplitMix(state) % (options.rangeHi - options.rangeLo)));
}

int Conclude(std::uint64_t wrong)
{
    std::printf("%s\n", wrong == 0 ? "no wrong results" : "WRONG RESULTS");
    return wrong == 0 ? 0 : 1;
}

// Uses no thread number, so a seed gives the same sampled inputs for any thread count. The odd
// multiplier keeps the chunks of one function on distinct states.
std::uint64_t ChunkState(const Options& options, int function, std::uint64_t chunk)
{
    std::uint64_t mix = options.seed ^ (static_cast<std::uint64_t>(function) << 56) ^ (chunk * 0xd1b54a32d192ed03ull);
    return SplitMix(mix);
}

} // namespace crcheck

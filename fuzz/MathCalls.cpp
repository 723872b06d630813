// The functions of Math and the members of Randomizer (see MemberCalls.h).
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

// Reads five floats up front whichever group runs, then lets which modulo 3 pick conversions,
// clamps and NaN tests, interpolation, or NextPow2 on one further word. These results are only
// recorded, so the comparison between the two builds judges them. RandomizerCalls also checks in
// place, by running a second generator beside the caller's random, whose state carries over
// between calls.
void MathCalls(Input& in, Sink& sink, unsigned which)
{
    // Separate statements fix which bytes reach which argument; C++ leaves the evaluation order of
    // function arguments open.
    const float a = in.Float();
    const float b = in.Float();
    const float c = in.Float();
    const float d = in.Float();
    const float e = in.Float();
    switch (which % 3) {
    case 0:
        sink.Add(Math::ToRadians(a));
        sink.Add(Math::ToDegrees(a));
        sink.Add(Math::Clamp(a, b, c));
        sink.Add(Math::Clamp01(a));
        sink.Add(Math::EqualsFloat(a, b));
        sink.Add(Math::IsNaN(a));
        sink.Add(Math::IsInf(a));
        sink.Add(Math::IsNaNOrInf(a));
        sink.Add(Math::IsNaN(static_cast<double>(a)));
        sink.Add(Math::IsInf(static_cast<double>(a)));
        sink.Add(Math::IsNaNOrInf(static_cast<double>(a)));
        break;
    case 1:
        sink.Add(Math::Lerp(a, b, c));
        sink.Add(Math::QuadAccel(a, b, c, d));
        sink.Add(Math::Hermite(a, b, c, d, e));
        sink.Add(Math::CatmullRom(a, b, c, d, e));
        break;
    default:
        sink.Add(Math::NextPow2(in.Word()));
        break;
    }
}

void RandomizerCalls(Input& in, Sink& sink, Randomizer& random, unsigned which)
{
    switch (which % 4) {
    case 0: {
        const int seed = in.Int();
        random.SetSeed(seed);
        // Reseeding must discard the earlier state: after SetSeed, random has to draw the same
        // four numbers as a generator newly built with that seed.
        Randomizer fresh(seed);
        for (int i = 0; i < 4; ++i) {
            ORVIX_FUZZ_REQUIRE(random.GetInt() == fresh.GetInt());
        }
        break;
    }
    case 1: {
        const int x = in.Int();
        const int y = in.Int();
        Randomizer copy = random;
        const int first = random.GetIntRange(x, y);
        ORVIX_FUZZ_REQUIRE(copy.GetIntRange(x, y) == first); // a copy continues the sequence
        sink.Add(first);
        sink.Add(random.GetInt());
        sink.Add(random.GetInt(x));
        sink.Add(random.GetIntWidth(x, y));
        break;
    }
    // Remainders 2 and 3 both land here.
    default: {
        const float x = in.Float();
        const float y = in.Float();
        sink.Add(random.GetFloat());
        sink.Add(random.GetFloat(x));
        sink.Add(random.GetFloatRange(x, y));
        sink.Add(random.GetFloatWidth(x, y));
        break;
    }
    }
}

} // namespace Orvix::fuzz

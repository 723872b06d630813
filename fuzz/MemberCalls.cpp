// The member calls of members_fuzzer.cpp (see MemberCalls.h), one file per class
// (VectorCalls.cpp, QuaternionCalls.cpp, MatrixCalls.cpp, PlaneCalls.cpp, MathCalls.cpp),
// and every entry of the member table (TableCalls.cpp).
// Built once as is and once with -DOrvix=OrvixScalar -DORVIX_MATH_NO_SIMD, together with a
// copy of the library's sources built the same way.
#include "MemberCallsShared.h"

namespace Orvix::fuzz {

void RunMembers(const std::uint8_t* data, std::size_t size, OrvixFuzz::Sink& sink)
{
    Input in(data, size);
    Randomizer random(1);
    for (int step = 0; step < 32 && !in.Empty(); ++step) {
        const unsigned selector = in.Byte();
        // A quarter of the steps call an entry of the member table (two bytes pick it); the
        // groups below keep every case they had within the other selectors.
        if (selector >= 192u) {
            const unsigned low = in.Byte();
            TableCalls(in, sink, low | (static_cast<unsigned>(in.Byte()) << 8));
            continue;
        }
        const unsigned which = selector >> 3;
        switch (selector & 7u) {
        case 0:
            Vector2Calls(in, sink, which);
            break;
        case 1:
            Vector3Calls(in, sink, which);
            break;
        case 2:
            Vector4Calls(in, sink, which);
            break;
        case 3:
            QuaternionCalls(in, sink, which);
            break;
        case 4:
        case 5:
            MatrixCalls(in, sink, which + (selector & 1u) * 32u);
            break;
        case 6:
            if ((which & 16u) != 0) {
                VolumeCalls(in, sink, which);
            } else {
                PlaneCalls(in, sink, which);
            }
            break;
        default:
            if ((which & 1u) != 0) {
                MathCalls(in, sink, which >> 1);
            } else {
                RandomizerCalls(in, sink, random, which >> 1);
            }
            break;
        }
    }
}

} // namespace Orvix::fuzz

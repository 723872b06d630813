#pragma once

#include <cstdint>
#include <vector>

namespace OrvixScenario {

// The parts of the scenario, each hashed on its own as well, so that a mismatch names
// the members that differ. "inverse" also holds the products and inverses of matrices
// with special values (signed zeros, infinities, NaN, denormals) in every element. The
// overall hash covers the first seven sections (the long-standing scenario); "selects"
// (clamps and Min/Max on signed zeros and NaN, whose bits are hashed as they are) and
// "functions" (Math::Sin ... Math::Atan2 over every magnitude) and "ranges" (inputs at the
// edges of the exponent range: the double-precision steps of Normalize and Inverse, and
// non-finite rotation blocks) are checked on their own; so are "workloads" (skinning,
// plane distances, sphere culling and hierarchies from SQT records, from its own seed),
// "volumes" (bounding boxes and spheres, their plane tests and transforms, and the ray
// tests) and "projections" (the reversed, infinite and off-centre projections and their
// planes, the affine inverse, element-wise matrix arithmetic and the arc-tangent Euler
// readback) and "array_functions" (the array forms of Math::Sin ... Math::Atan2 and
// Quaternion::Slerp over the inputs of "functions", every length of a lane block included)
// and "elementary" (Math::Atan, Exp, Exp2, Log, Log2, Pow and Hypot over every magnitude,
// their special values and their array forms) and "members" (every entry of the member
// table, tests/members/MemberTable.h, over inputs of its own seed).
enum class Section {
    Vectors,
    Quaternions,
    MatrixBuilders,
    Inverse,
    Camera,
    Planes,
    Random,
    Selects,
    Functions,
    Ranges,
    Workloads,
    Volumes,
    Projections,
    ArrayFunctions,
    Elementary,
    Members
};
constexpr int kScenarioSectionCount = 7;
constexpr int kSectionCount = 16;

struct Hashes {
    std::uint64_t overall;
    std::uint64_t sections[kSectionCount];
};

// The name of a section as printed and as written in the expected-hash files.
const char* SectionName(int section);

// Runs a long fixed scenario through every class of the library and returns 64-bit
// FNV-1a hashes of the bit patterns of all results, overall and per section (every NaN
// hashed as one value, since platforms differ in the NaN payloads their hardware produces).
Hashes Run();

// The hash of each entry of the member table on its own, in table order, as the "members"
// section computes them: a platform difference there names the member.
struct MemberHash {
    const char* name;
    std::uint64_t hash;
};
std::vector<MemberHash> MemberHashes();

} // namespace OrvixScenario

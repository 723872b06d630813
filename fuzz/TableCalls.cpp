// The member table (tests/members/MemberTable.h) on fuzzer bytes: the bytes pick an entry
// and its arguments, the results go to the sink that members_fuzzer.cpp compares between
// the two builds, and two forms of a member that disagree stop the run. A member with a
// table entry needs nothing here.
#include "MemberCallsShared.h"

#include "../tests/members/MemberTable.h"

namespace Orvix::fuzz {

namespace {

class FuzzArguments final : public OrvixMembers::Arguments {
public:
    explicit FuzzArguments(Input& in) : in_(in) {}
    float Float() override { return in_.Float(); }
    int Int() override { return in_.Int(); }
    unsigned Pick(unsigned count) override { return in_.Byte() % count; }

private:
    Input& in_;
};

class FuzzResults final : public OrvixMembers::Results {
public:
    FuzzResults(Sink& sink, const char* name) : sink_(sink), name_(name) {}
    void Float(float value) override { sink_.Add(value); }
    void Word(std::uint32_t value) override { sink_.AddWord(value, false); }
    void Differ(const char* what, std::size_t index, std::uint32_t a, std::uint32_t b) override
    {
        std::fprintf(stderr, "%s: %s differ in float %zu: 0x%08x vs 0x%08x\n", name_, what, index,
                     static_cast<unsigned>(a), static_cast<unsigned>(b));
        std::abort();
    }

private:
    Sink& sink_;
    const char* name_;
};

} // namespace

void TableCalls(Input& in, Sink& sink, unsigned index)
{
    const members::Entry& entry = members::kEntries[index % members::kEntryCount];
    FuzzArguments arguments(in);
    FuzzResults results(sink, entry.name);
    entry.call(arguments, results);
}

} // namespace Orvix::fuzz

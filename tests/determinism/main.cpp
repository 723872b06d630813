// Prints the hash of the fixed scenario; with --sections, one "name hash" line for the
// whole scenario ("overall") and one for each section, as in the expected-hash files,
// and "print_text" for the text of Print; with --sections --verbose, then one
// "member NAME hash" line per entry of the member table (the parts of "members"), so a
// difference on another platform names the member.
#include "PrintText.h"
#include "Scenario.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const OrvixScenario::Hashes hashes = OrvixScenario::Run();
    if (argc > 1 && std::strcmp(argv[1], "--sections") == 0) {
        std::printf("overall %016" PRIx64 "\n", hashes.overall);
        for (int i = 0; i < OrvixScenario::kSectionCount; ++i) {
            std::printf("%s %016" PRIx64 "\n", OrvixScenario::SectionName(i), hashes.sections[i]);
        }
        // The text of every class's Print, which the library formats itself.
        std::printf("print_text %016" PRIx64 "\n", OrvixScenario::PrintTextHash());
        if (argc > 2 && std::strcmp(argv[2], "--verbose") == 0) {
            for (const OrvixScenario::MemberHash& member : OrvixScenario::MemberHashes()) {
                std::printf("member %s %016" PRIx64 "\n", member.name, member.hash);
            }
        }
    } else {
        std::printf("%016" PRIx64 "\n", hashes.overall);
    }
    return 0;
}

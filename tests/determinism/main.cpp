// Prints the hash of the fixed scenario; compared with expected-hash.txt by CTest.
#include "Scenario.h"

#include <cinttypes>
#include <cstdio>

int main()
{
    std::printf("%016" PRIx64 "\n", OrvixScenario::Run());
    return 0;
}

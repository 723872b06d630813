#include <OrvixMath/Math.h>
#include "TestSupport.h"
TEST(Math, Placeholder) { EXPECT_EQ(Orvix::Math::NextPow2(3u), 4u); }

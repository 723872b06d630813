// The C interface of Randomizer: an opaque handle owning a Randomizer.
#include "detail/FloatGuard.h"
#include "capi/CApi.h"

#include <new>

using namespace Orvix;

// Wraps a Randomizer in a heap object that C code sees only as a pointer. A handle comes from one
// of the create functions or from clone, is passed to the seeding and drawing calls, and ends with
// destroy. Generator state lives in the handle, so separate handles do not share a generator.
// Creation returns null when allocation fails, and the caller must check for that before using the
// handle.
struct OrvixRandomizer {
    Randomizer generator;
};

namespace {

// Dereferences without a null check, so the functions built on it need a live handle.
Randomizer& Get(OrvixRandomizer* randomizer) { return randomizer->generator; }

} // namespace

OrvixRandomizer* orvix_randomizer_create(int seed) { return new (std::nothrow) OrvixRandomizer{Randomizer(seed)}; }
OrvixRandomizer* orvix_randomizer_create_from_time(void) { return new (std::nothrow) OrvixRandomizer{Randomizer()}; }
// Copies the generator as it stands at the call, and the new handle needs its own destroy. It
// reads the field directly because Get accepts only a non-const handle.
OrvixRandomizer* orvix_randomizer_clone(const OrvixRandomizer* randomizer)
{
    return new (std::nothrow) OrvixRandomizer{randomizer->generator};
}
// Null is accepted, since deleting a null pointer does nothing.
void orvix_randomizer_destroy(OrvixRandomizer* randomizer) { delete randomizer; }
void orvix_randomizer_set_seed(OrvixRandomizer* randomizer, int seed) { Get(randomizer).SetSeed(seed); }
int orvix_randomizer_get_int(OrvixRandomizer* randomizer) { return Get(randomizer).GetInt(); }
int orvix_randomizer_get_int_max(OrvixRandomizer* randomizer, int max_value)
{
    return Get(randomizer).GetInt(max_value);
}
int orvix_randomizer_get_int_range(OrvixRandomizer* randomizer, int min_value, int max_value)
{
    return Get(randomizer).GetIntRange(min_value, max_value);
}
int orvix_randomizer_get_int_width(OrvixRandomizer* randomizer, int center, int width)
{
    return Get(randomizer).GetIntWidth(center, width);
}
float orvix_randomizer_get_float(OrvixRandomizer* randomizer) { return Get(randomizer).GetFloat(); }
float orvix_randomizer_get_float_max(OrvixRandomizer* randomizer, float max_value)
{
    return Get(randomizer).GetFloat(max_value);
}
float orvix_randomizer_get_float_range(OrvixRandomizer* randomizer, float min_value, float max_value)
{
    return Get(randomizer).GetFloatRange(min_value, max_value);
}
float orvix_randomizer_get_float_width(OrvixRandomizer* randomizer, float center, float width)
{
    return Get(randomizer).GetFloatWidth(center, width);
}

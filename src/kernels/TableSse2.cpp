// The sse2 table of array kernels: ArrayWide.h on the F32x4Sse2 lane type. Compiled for that
// instruction set (cmake/fp-flags.cmake) and used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/ArrayKernels.h"

#if defined(ORVIX_MATH_DISPATCH_X86)
#  include "kernels/ArrayWide.h"

namespace Orvix::detail {

const ArrayKernels Sse2Kernels = MakeWideTable<F32x4Sse2>("sse2");

} // namespace Orvix::detail
#endif

// The neon table of array kernels: ArrayWide.h on the F32x4Neon lane type. Compiled for that
// instruction set (cmake/fp-flags.cmake) and used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/ArrayKernels.h"

#if defined(ORVIX_MATH_DISPATCH_NEON)
#  include "kernels/ArrayWide.h"

namespace Orvix::detail {

const ArrayKernels NeonKernels = MakeWideTable<F32x4Neon>("neon");

} // namespace Orvix::detail
#endif

// The avx2 table of array kernels: ArrayWide.h on the F32x8Avx2 lane type. Compiled for that
// instruction set (cmake/fp-flags.cmake) and used only when the CPU has it.
#include "detail/ArrayKernels.h"

#if defined(ORVIX_MATH_DISPATCH_AVX)
#  include "detail/LanesAvx2.h"
#  include "detail/LanesAvx2Groups.h"
#  include "detail/ArrayWide.h"

namespace Orvix::detail {

const ArrayKernels Avx2Kernels = MakeWideTable<F32x8Avx2>("avx2");

} // namespace Orvix::detail
#endif

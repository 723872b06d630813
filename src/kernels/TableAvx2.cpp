// The avx2 table of array kernels: ArrayWide.h on the F32x8Avx2 lane type. Compiled for that
// instruction set (cmake/fp-flags.cmake) and used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/ArrayKernels.h"

#if defined(ORVIX_MATH_DISPATCH_AVX)
#  include "kernels/LanesAvx2.h"
#  include "kernels/LanesAvx2Groups.h"
#  include "kernels/ArrayWide.h"
#  include "kernels/MatrixInverseWide.h"

namespace Orvix::detail {

const ArrayKernels Avx2Kernels = MakeWideTable<F32x8Avx2>("avx2", InverseWhole<F32x16Avx2>);

} // namespace Orvix::detail
#endif

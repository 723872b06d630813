// The avx512 table of array kernels: ArrayWide.h on the F32x16Avx512 lane type. Compiled for that
// instruction set (cmake/fp-flags.cmake) and used only when the CPU has it.
#include "detail/ArrayKernels.h"

#if defined(ORVIX_MATH_DISPATCH_AVX)
// GCC 12's AVX-512 intrinsics start some results from a deliberately undefined register
// (_mm512_undefined_ps), which its own uninitialised-use warnings then report.
#  if defined(__GNUC__) && !defined(__clang__)
#    pragma GCC diagnostic ignored "-Wuninitialized"
#    pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#  endif
#  include "detail/LanesAvx512.h"
#  include "detail/LanesAvx512Groups.h"
#  include "detail/ArrayWide.h"

namespace Orvix::detail {

const ArrayKernels Avx512Kernels = MakeWideTable<F32x16Avx512>("avx512");

} // namespace Orvix::detail
#endif

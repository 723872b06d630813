// The neon table of the correctly rounded functions' array forms: crmath/LaneFunctions.h
// on the F64x2Neon lane type. Compiled for that instruction set (cmake/fp-flags.cmake) and
// used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/FunctionKernels.h"

#if defined(ORVIX_MATH_ISA_TABLES_NEON) && !defined(ORVIX_MATH_NO_SIMD)
#  include "kernels/LanesDoubleNeon.h"
#  include "crmath/LaneFunctions.h"

namespace Orvix::detail {

const FunctionKernels NeonFunctions = MakeFunctionTable<F64x2Neon>("neon");

} // namespace Orvix::detail
#endif

// The avx512 table of array kernels. Compiled for that instruction set only (see
// CMakeLists.txt) and used only when the CPU has it.
#include "detail/ArrayLoops.h"

namespace Orvix {
namespace detail {

const ArrayKernels Avx512Kernels = {
    "avx512",
    TransformCoordLoop,
    TransformPoint4Loop,
    RotateLoop,
    ProjectLoop,
    Dot3Loop,
    Transform4Loop,
    MatrixPairsLoop,
    MatrixByOneLoop,
    QuaternionPairsLoop,
    QuaternionByOneLoop,
    SlerpLoop,
    FromTransformsLoop,
    MultiplyOne,
};

} // namespace detail
} // namespace Orvix

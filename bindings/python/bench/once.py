"""One array call of 10^6 points, for counting instructions under callgrind:

    valgrind --tool=callgrind --toggle-collect='pybind11::cpp_function::dispatcher*' \\
        /usr/bin/python3 bindings/python/bench/once.py
"""

import numpy as np

from orvixmath import Matrix, Vector3

points = np.random.default_rng(1).uniform(-100.0, 100.0, size=(1_000_000, 3)).astype(np.float32)
out = np.empty_like(points)
mat = Matrix.rotation_yaw_pitch_roll(0.3, -1.2, 2.0)
Vector3.transform_coord_array(points, mat, out=out)

import os
import pathlib

import pytest

import orvixmath

ROOT = pathlib.Path(__file__).resolve().parents[3]


@pytest.fixture(scope="session")
def expected_hashes():
    """The committed scenario hashes of the library's mode, as {name: int}."""
    path = os.environ.get("ORVIX_MATH_EXPECTED_HASHES")
    if not path:
        name = "expected-hashes.txt" if orvixmath.portable_math() else "expected-hashes-c-library.txt"
        path = ROOT / "tests" / "determinism" / name
    hashes = {}
    for line in pathlib.Path(path).read_text().splitlines():
        parts = line.split()
        if len(parts) == 2 and not line.startswith("#"):
            hashes[parts[0]] = int(parts[1], 16)
    return hashes

"""The type stubs name every public member of the module (make_stubs.py rewrites them)."""

import inspect
import pathlib
import re

import orvixmath._orvixmath as module

STUBS = pathlib.Path(__file__).resolve().parents[1] / "orvixmath" / "_orvixmath.pyi"


def test_stubs_name_every_member():
    text = STUBS.read_text()
    classes = dict(re.findall(r"^class (\w+):\n((?:    .*\n|\n)*)", text, flags=re.M))
    missing = []
    for name, cls in vars(module).items():
        if not inspect.isclass(cls):
            continue
        if name not in classes:
            missing.append(name)
            continue
        body = classes[name]
        for attr in vars(cls):
            if attr.startswith("_") or attr in ("name", "value"):
                continue
            if not re.search(r"(def %s\(|^    %s:)" % (attr, attr), body, flags=re.M):
                missing.append("%s.%s" % (name, attr))
    assert not missing, "not in %s (run make_stubs.py): %s" % (STUBS.name, ", ".join(missing))

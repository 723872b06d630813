#!/usr/bin/env python3
"""Checks that the member table (tests/members/MemberTable.h) registers every public member.

Every public member of the classes in include/OrvixMath/*.h (as tests/capi/check_coverage.py
reads them) must have a table entry of its name: "Class::Member", optionally followed by
" (...)" naming an overload, as in "Vector3::Transform (Quaternion)". An operator's entry
covers its compound assignment and the scalar-first form ("Vector3::operator*" covers *=
and float * Vector3), "operator==" covers "operator!=". Left out, with their reasons in
LEFT_OUT below: the array forms, Print, the floating-point environment and the inline
accessors. Every table entry must name a public member, and no name may appear twice (an
entry's inputs are seeded from its name).

    check_table.py <source dir>
"""

import pathlib
import re
import sys

# Member names (Class::Name) the table leaves out, and why.
LEFT_OUT = {
    "Randomizer::Randomizer": "seeds from the clock without an argument; every Randomizer entry constructs one from its seed",
    "Math::CheckFloatEnvironment": "reads the thread's floating-point environment (test_FloatEnvironment)",
    "FloatEnvironment::IsDefault": "reads the flags CheckFloatEnvironment returned (test_FloatEnvironment)",
    "FloatEnvironmentGuard::FloatEnvironmentGuard": "sets the thread's floating-point environment (test_FloatEnvironment)",
    "FloatEnvironmentGuard::~FloatEnvironmentGuard": "restores the thread's floating-point environment (test_FloatEnvironment)",
}
# Member names of every class that the table leaves out: formatting, and accessors that
# do no arithmetic (the hand-written groups of the member fuzzer check them).
LEFT_OUT_ANY_CLASS = {
    "Print": "formats text (print_format_fuzzer and the scenario's print_text hash)",
    "Set": "stores its arguments",
    "SetRow": "stores its argument",
    "GetRow": "a view of the stored floats",
    "GetXY": "a view of the stored floats",
    "GetXYZ": "a view of the stored floats",
    "GetRight": "a view of the stored floats",
    "GetUp": "a view of the stored floats",
    "GetFront": "a view of the stored floats",
    "GetPosition": "a view of the stored floats",
    "data": "a pointer to the stored floats",
    "operator[]": "a reference to a stored float",
}


def covering_name(member):
    """The table name that covers a member: Class::Name, operators folded together."""
    name = member.name
    if name.startswith("operator"):
        op = name[len("operator"):]
        if op == "!=":
            op = "=="
        elif op.endswith("=") and op != "==":
            op = op[:-1]
        name = "operator" + op
    return "%s::%s" % (member.cls, name)


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else ".")
    sys.path.insert(0, str(root / "tests" / "capi"))
    import check_coverage  # the header reader the C interface's coverage check uses

    members = [m for m in check_coverage.parse_headers(root / "include" / "OrvixMath") if m.kind != "constant"]
    table = (root / "tests" / "members" / "MemberTable.h").read_text()
    names = re.findall(r'^\s*\{"([^"]+)",', table, flags=re.M)
    bases = [n.split(" (")[0] for n in names]

    problems = []
    seen = set()
    for name in names:
        if name in seen:
            problems.append("%s: two table entries of this name" % name)
        seen.add(name)
    public = set()
    for member in members:
        key = covering_name(member)
        public.add(key)
        if check_coverage.is_array_form(member) or key in LEFT_OUT or member.name in LEFT_OUT_ANY_CLASS:
            continue
        if key not in bases:
            problems.append("%s: no entry in tests/members/MemberTable.h (add one, or a line in LEFT_OUT "
                            "of tests/members/check_table.py saying why not)" % member.key)
    for base in sorted(set(bases) - public):
        problems.append("%s: a table entry of no public member" % base)
    if problems:
        print("The member table does not match the public headers:")
        for problem in dict.fromkeys(problems):
            print("  " + problem)
        return 1
    print("The member table registers every public member (%d entries)" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

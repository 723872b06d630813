#!/usr/bin/env python3
"""Checks that the C interface covers the C++ interface.

Every public member of the classes in include/OrvixMath/*.h must have its C function in
include/OrvixMath/orvix_math.h, and every C function must belong to a member. The C name
of a member is, unless coverage-map.txt says otherwise:

- orvix_<class>_<member> in snake case for a member without overloads
  (Vector3::TransformCoord... has overloads; Matrix::RotateX has none: orvix_matrix_rotate_x);
- for the operators: equals, not_equals, add, subtract, multiply, divide, negate, with
  _scalar when the operand is a float and _assign for the compound forms.

coverage-map.txt lists the exceptions, one per line:
    <Class>::<Member>(<parameter types>)   <C function>       a member and its C name
    <Class>::<Member>(<parameter types>)   - <reason>         a member C does not need
    + <C function>   <reason>                                 a C function of no member
Parameter types are written without names, defaults or spaces after commas, as the
script prints them. Run with --list to print every member with the C name it maps to.
"""

import pathlib
import re
import sys

SKIPPED_HEADERS = {"orvix_math.h", "Export.h", "OrvixMath.h", "Stream.h", "Config.h", "RotationOrder.h"}

OPERATORS = {
    "==": "equals", "!=": "not_equals",
    "+": "add", "-": "subtract", "*": "multiply", "/": "divide",
    "+=": "add_assign", "-=": "subtract_assign", "*=": "multiply_assign", "/=": "divide_assign",
}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def matching(text, start, open_char, close_char):
    """Index just past the bracket that closes the one at text[start]."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == open_char:
            depth += 1
        elif text[i] == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unbalanced " + open_char)


def statements(body):
    """The declarations of a class body at its own level (inline bodies skipped)."""
    out = []
    current = ""
    i = 0
    while i < len(body):
        ch = body[i]
        if ch == "(":
            end = matching(body, i, "(", ")")
            current += body[i:end]
            i = end
            continue
        if ch == "{":
            i = matching(body, i, "{", "}")
            out.append(current)
            current = ""
            continue
        if ch == ";":
            out.append(current)
            current = ""
        else:
            current += ch
        i += 1
    if current.strip():
        out.append(current)
    return out


def normalise_parameters(text):
    params = []
    depth = 0
    piece = ""
    for ch in text:
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        if ch == "," and depth == 0:
            params.append(piece)
            piece = ""
        else:
            piece += ch
    if piece.strip():
        params.append(piece)
    result = []
    for p in params:
        p = p.split("=")[0].strip()
        p = re.sub(r"\s+", " ", p)
        p = re.sub(r"\s*([*&])\s*", r"\1 ", p).strip()
        tokens = p.split(" ")
        # Drop the parameter's name: the last word when a type precedes it.
        if len(tokens) > 1 and re.fullmatch(r"[A-Za-z_]\w*", tokens[-1]) and tokens[-1] not in (
                "float", "double", "int", "bool", "unsigned", "char", "void", "const"):
            tokens = tokens[:-1]
        result.append(" ".join(tokens).replace("* ", "*").replace("& ", "&").replace(" *", "*").replace(" &", "&"))
    if result == ["void"]:
        result = []
    return ",".join(result)


def snake(name):
    name = name.replace("NaN", "Nan")
    name = re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", name)
    name = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1_\2", name)
    return name.lower()


class Member:
    def __init__(self, cls, name, params, static, const, kind):
        self.cls = cls
        self.name = name
        self.params = params
        self.static = static
        self.const = const
        self.kind = kind  # "function", "constructor", "constant", "free"

    @property
    def key(self):
        if self.kind == "constant":
            return "%s::%s" % (self.cls, self.name)
        if self.kind == "free":
            return "%s(%s)" % (self.name, self.params)
        return "%s::%s(%s)%s" % (self.cls, self.name, self.params, " const" if self.const else "")


def parse_headers(include_dir):
    members = []
    for header in sorted(include_dir.glob("*.h")):
        if header.name in SKIPPED_HEADERS:
            continue
        text = strip_comments(header.read_text())
        for match in re.finditer(r"\bclass\s+ORVIX_MATH_API\s+(?:ORVIX_MATH_VIEW_TYPE\s+)?(\w+)\s*\{", text):
            cls = match.group(1)
            start = match.end() - 1
            end = matching(text, start, "{", "}")
            body = text[start + 1:end - 1]
            members.extend(parse_class(cls, body))
            # Free operators right after the class that take it (value * vec).
            rest = text[end:]
            for free in re.finditer(r"inline\s+(\w+)\s+(operator\s*\S+?)\s*\(([^)]*)\)", rest):
                if free.group(1) == cls:
                    members.append(Member(cls, free.group(2).replace(" ", ""),
                                          normalise_parameters(free.group(3)), True, False, "free"))
    return members


def parse_class(cls, body):
    access = "private"
    found = []
    for statement in statements(body):
        text = statement.strip()
        while True:
            label = re.match(r"(public|private|protected)\s*:(?!:)", text)
            if not label:
                break
            access = label.group(1)
            text = text[label.end():].strip()
        if not text or access != "public":
            continue
        text = re.sub(r"\bORVIX_MATH_NO_PLT\b", "", text).strip()
        if "(" in text:
            open_index = text.index("(")
            prefix = text[:open_index]
            close_index = matching(text, open_index, "(", ")")
            params = normalise_parameters(text[open_index + 1:close_index - 1])
            tail = text[close_index:]
            name_match = re.search(r"(operator\s*\S+|~?\w+)\s*$", prefix)
            if not name_match:
                continue
            name = name_match.group(1).replace(" ", "")
            if re.search(r"=\s*(default|delete)", tail):
                continue
            static = bool(re.search(r"\bstatic\b", prefix))
            const = bool(re.match(r"\s*const\b", tail))
            if name == cls:
                if re.search(r"\bconstexpr\b", prefix):
                    continue  # field initialisation: C initialises the struct itself
                found.append(Member(cls, name, params, True, False, "constructor"))
            else:
                found.append(Member(cls, name, params, static, const, "function"))
        elif re.search(r"\bstatic\b", text):
            name = re.sub(r"=.*", "", text, flags=re.S).split()[-1]
            found.append(Member(cls, name, "", True, True, "constant"))
    return found


def default_name(member, overloaded):
    prefix = "orvix_%s_" % snake(member.cls)
    if member.kind in ("constructor", "free"):
        return None
    if member.name.startswith("operator"):
        op = member.name[len("operator"):]
        if op == "-" and member.params == "":
            return prefix + "negate"
        base = OPERATORS.get(op)
        if base is None:
            return None
        param = member.params.split(",")[-1]
        if param == "float":
            base = base.replace("_assign", "_scalar_assign") if base.endswith("_assign") else base + "_scalar"
        return prefix + base
    if overloaded:
        return None
    return prefix + snake(member.name)


def read_map(path):
    mapped = {}
    extras = {}
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("+"):
            parts = line[1:].split(None, 1)
            extras[parts[0]] = parts[1] if len(parts) > 1 else ""
            continue
        match = re.match(r"(\S[^(]*\(.*?\)(?: const)?|[\w:]+)\s+(\S.*)$", line)
        if not match:
            raise SystemExit("%s:%d: expected '<member> <C function or - reason>'" % (path, number))
        key, value = match.group(1), match.group(2)
        mapped[key] = value.strip()
    return mapped, extras


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 and not argv[1].startswith("--") else pathlib.Path(__file__).resolve().parents[2]
    include_dir = root / "include" / "OrvixMath"
    header = include_dir / "orvix_math.h"
    map_path = pathlib.Path(__file__).resolve().parent / "coverage-map.txt"
    members = parse_headers(include_dir)
    declared = set(re.findall(r"ORVIX_MATH_API\s+[^;(]*?\b(orvix_\w+)\s*\(", strip_comments(header.read_text())))
    mapped, extras = read_map(map_path)

    counts = {}
    for m in members:
        if m.kind in ("function",):
            counts[(m.cls, m.name)] = counts.get((m.cls, m.name), 0) + 1

    errors = []
    claimed = {}
    keys = set()
    for m in members:
        keys.add(m.key)
        overloaded = counts.get((m.cls, m.name), 0) > 1
        if m.key in mapped:
            target = mapped[m.key]
        else:
            target = default_name(m, overloaded)
            if target is None:
                errors.append("%s: no C name (overloaded, a constructor or an operator without a rule): "
                              "add a line to %s" % (m.key, map_path.name))
                continue
        if "--list" in argv:
            print("%-80s %s" % (m.key, target))
        if target.startswith("-"):
            continue
        if target not in declared:
            errors.append("%s: %s is not declared in orvix_math.h" % (m.key, target))
        claimed.setdefault(target, []).append(m.key)

    for key in mapped:
        if key not in keys:
            errors.append("%s: listed in %s but no such public member" % (key, map_path.name))
    for name in sorted(declared):
        if name not in claimed and name not in extras:
            errors.append("%s: declared in orvix_math.h but belongs to no member (or list it with +)" % name)
    for name in extras:
        if name not in declared:
            errors.append("%s: listed with + in %s but not declared" % (name, map_path.name))

    if errors:
        print("The C interface does not match the C++ headers:")
        for e in errors:
            print("  " + e)
        return 1
    exempt = sum(1 for m in members if mapped.get(m.key, "").startswith("-"))
    print("orvix_math.h: %d functions for %d public members (%d need none in C), %d C-only functions"
          % (len(declared), len(members), exempt, len(extras)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

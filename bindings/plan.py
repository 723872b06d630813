"""How each C function appears in an object-oriented binding: a static method, a method
on the object, a constant, an operator or an array form, and the role of each parameter.
Both generated bindings (C#, JavaScript) follow this one plan, so they name and shape the
members alike.
"""

from dataclasses import dataclass, field

from capi import pascal

SCALARS = {"float", "double", "int", "unsigned int", "size_t", "int32_t", "uint32_t", "OrvixRotationOrder",
           "OrvixContainment"}

# Element types of array parameters: (binding element, floats or items per element).
ARRAY_ELEMENTS = {
    "float": ("float", 1),
    "int32_t": ("int32", 1),
    "uint16_t": ("uint16", 1),
    "uint32_t": ("uint32", 1),
    "OrvixContainment": ("int32", 1),
}

# The C names of the operators (members of the C++ classes written as operators).
BINARY_OPERATORS = {"add": "+", "subtract": "-", "multiply": "*", "divide": "/"}

# Suffixes the C interface adds to tell overloads apart; the bindings overload instead.
OVERLOAD_SUFFIXES = ("_xyz", "_scalar", "_double", "_array", "_in_place")

# Members a binding writes by hand (object lifetime, text, version).
HAND_WRITTEN = {
    "orvix_math_version", "orvix_randomizer_create", "orvix_randomizer_create_from_time",
    "orvix_randomizer_clone", "orvix_randomizer_destroy",
}


@dataclass
class Role:
    param: object
    kind: str  # result, self, struct, value, out, array, count, size
    length_of: str = ""  # for size: the array whose length it is


@dataclass
class Plan:
    function: object
    kind: str  # static, instance, constant, operator, unary, compare, array, native
    method: str = ""
    result: str = ""  # "", a struct name, a scalar C type, or "bool"
    roles: list = field(default_factory=list)
    operator: str = ""
    fixed_count: int = 0  # results that are an array of this many structs (FrustumPlanes)

    def of(self, kind):
        return [r for r in self.roles if r.kind == kind]


# C names whose C++ member is an overload of another name.
CPP_NAMES = {
    "transform_quaternion": "Transform", "transform_quaternion_array": "Transform",
    "multiply_array_by": "Multiply", "local_to_world_sqt": "LocalToWorld",
    "get_int_max": "GetInt", "get_float_max": "GetFloat",
    "scaling_uniform": "Scaling", "scale_uniform": "Scale",
    "contains_point": "Contains", "contains_box": "Contains", "contains_sphere": "Contains",
    "intersects_box": "Intersects", "intersects_sphere": "Intersects",
}

# Members that are array forms although their C names do not end in _array.
ARRAY_MEMBERS = {"skin_points", "skin_normals", "cull_spheres", "local_to_world",
                 "local_to_world_sqt", "from_transforms", "multiply_array_by"}
# Pointer parameters that stand for one record even in an array form.
SINGULAR = {"vec", "qua", "mat", "plane", "transform", "box", "sphere", "triangle",
            "world_view_proj", "view_projection"}


def _method_name(member):
    if member in CPP_NAMES:
        return CPP_NAMES[member]
    for suffix in OVERLOAD_SUFFIXES:
        if member.endswith(suffix) and member not in ("get_xy" + suffix, "get" + suffix):
            member = member[: -len(suffix)]
            break
    return pascal(member)


def _is_bool(f):
    return f.ret == "int" and f.cls != "Randomizer" and f.name != "orvix_math_check_float_environment"


def make(f):
    params = f.params
    p = Plan(f, "native")
    if f.name in HAND_WRITTEN or any("FILE" in x.ctype or "void*" in x.ctype for x in params):
        return p
    if f.member.endswith("_assign") or f.cls == "":
        return p

    names = [x.name for x in params]
    if "count" in names and any(x.ctype == "size_t" for x in params):
        return _array_plan(f, p)

    result_type = ""
    roles = []
    for i, x in enumerate(params):
        if i == 0 and x.name == "out" and x.struct and not x.is_const:
            roles.append(Role(x, "result"))
            result_type = x.struct
        elif i == 0 and x.base == "OrvixRandomizer":
            roles.append(Role(x, "self"))
        elif i == 0 and x.struct == f.cls and not x.is_const and x.name in _self_names(f):
            roles.append(Role(x, "self"))
        elif x.struct and x.is_const:
            roles.append(Role(x, "struct"))
        elif x.is_pointer and not x.is_const and (x.struct or x.base in ("float", "int")):
            roles.append(Role(x, "out"))
        elif x.ctype in SCALARS:
            roles.append(Role(x, "value"))
        else:
            return p
    p.roles = roles
    if result_type:
        p.result = result_type
    elif f.ret != "void":
        p.result = "bool" if _is_bool(f) else f.ret

    # get_/is_/to_ members read the object they are called on.
    first_struct = next((r for r in roles if r.kind == "struct"), None)
    if (first_struct is not None and first_struct.param.struct == f.cls
            and first_struct.param.name in _self_names(f)
            and f.member.startswith(("get_", "is_", "to_")) and f.member != "to_radians"):
        first_struct.kind = "self"

    if f.name == "orvix_plane_frustum_planes":
        p.fixed_count = 6

    member = f.member
    inputs = [r for r in roles if r.kind in ("struct", "value")]
    if p.of("self"):
        p.kind = "instance"
        p.method = _method_name(member)
        return p
    if not params and f.cls == "Math":
        p.kind = "constant"
        p.method = {"pi": "PI", "pi_over_2": "PIOver2"}.get(member, pascal(member))
        return p
    if p.result and not inputs and not p.of("out") and f.cls != "Math":
        p.kind = "constant"
        p.method = pascal(member)
        return p
    op_member = member[: -len("_operator")] if member.endswith("_operator") else member
    op_base = op_member[: -len("_scalar")] if op_member.endswith("_scalar") else op_member
    if p.result == f.cls and op_base in BINARY_OPERATORS and len(inputs) == 2:
        if not (member == "multiply" and f.cls in ("Matrix", "Quaternion")):
            p.kind = "operator"
            p.operator = BINARY_OPERATORS[op_base]
            p.method = pascal(op_member)
            return p
    if p.result == f.cls and member == "negate" and len(inputs) == 1:
        p.kind = "unary"
        p.operator = "-"
        p.method = "Negate"
        return p
    if member in ("equals", "not_equals") and len(inputs) == 2:
        p.kind = "compare"
        p.operator = "==" if member == "equals" else "!="
        p.method = pascal(member)
        return p
    p.kind = "static"
    p.method = _method_name(member)
    return p


def _self_names(f):
    from capi import SELF_NAMES
    return SELF_NAMES


def _array_plan(f, p):
    params = f.params
    count_index = next(i for i, x in enumerate(params) if x.name == "count")
    array_form = f.member.endswith("_array") or f.member in ARRAY_MEMBERS
    roles = []
    for i, x in enumerate(params):
        nxt = params[i + 1] if i + 1 < len(params) else None
        if x.name == "count":
            roles.append(Role(x, "count"))
        elif (not array_form and i == 0 and x.name == "out" and x.struct and not x.is_const):
            roles.append(Role(x, "result"))
        elif x.is_pointer and x.name not in SINGULAR and (
                i < count_index or (nxt is not None and nxt.ctype == "size_t" and nxt.name != "count")):
            if not (x.struct or x.base in ARRAY_ELEMENTS):
                return p
            roles.append(Role(x, "array"))
        elif x.ctype == "size_t" and roles and roles[-1].kind == "array":
            roles.append(Role(x, "size", length_of=roles[-1].param.name))
        elif x.struct and x.is_const:
            roles.append(Role(x, "struct"))
        elif x.ctype in SCALARS:
            roles.append(Role(x, "value"))
        else:
            return p
    p.roles = roles
    p.kind = "array"
    p.method = _method_name(f.member)
    if p.of("result"):
        p.result = params[0].struct
    elif f.ret != "void":
        p.result = "bool" if _is_bool(f) else f.ret
    return p

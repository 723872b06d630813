/* The determinism scenario (tests/determinism/Scenario.cpp) written in C99 against the C
 * interface alone: the same calls in the same order, hashed the same way, so it must
 * print the committed hashes. Prints "name hash" lines: overall, then every section. */
#include <OrvixMath/orvix_math.h>

#include <float.h>
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* The sections, in the order of the C++ scenario; the first seven make up "overall". */
enum {
    // The enumerators are array indexes: they select the slot of Hasher.sections that takes a
    // value and the entry of section_names that is printed beside it. Inserting or moving one
    // means changing section_names the same way, and anything placed before SECTION_SELECTS also
    // shifts which sections count towards the overall hash.
    SECTION_VECTORS,
    SECTION_QUATERNIONS,
    SECTION_MATRIX_BUILDERS,
    SECTION_INVERSE,
    SECTION_CAMERA,
    SECTION_PLANES,
    SECTION_RANDOM,
    SECTION_SELECTS,
    SECTION_FUNCTIONS,
    SECTION_RANGES,
    SECTION_WORKLOADS,
    SECTION_VOLUMES,
    SECTION_PROJECTIONS,
    // Stays last, so that it equals the number of sections (13) and sizes both arrays and the
    // loops over them.
    SECTION_COUNT
};
// Compared with the current section's index in add_bits: indexes 0 to 6, SECTION_VECTORS to
// SECTION_RANDOM, also feed the overall hash, and SECTION_SELECTS at index 7 is the first that
// does not.
#define SCENARIO_SECTION_COUNT 7

// Paired with the enum by position alone. A swapped name compiles and prints a hash under the
// wrong label, and a shorter list would leave null pointers at the end for printf's %s.
static const char* const section_names[SECTION_COUNT] = {
    "vectors", "quaternions", "matrix_builders", "inverse",   "camera",  "planes",     "random",
    "selects", "functions",   "ranges",          "workloads", "volumes", "projections"};

/* FNV-1a over the bytes of every value, for the whole scenario and per section. */
typedef struct Hasher {
    // Takes its values in execution order across the first seven sections, so it also changes when
    // two of them swap places in the main loop, even if each section's own hash stays the same.
    uint64_t overall;
    // A section may be left and entered again, and its hash then runs on. SECTION_INVERSE, for
    // example, collects from each pass of the main loop and afterwards from run_special_matrices.
    uint64_t sections[SECTION_COUNT];
    // The section that receives the next value. It holds until it is assigned again, so a helper
    // that does not set it, such as run_range_normalisations, writes to its caller's section.
    int current;
} Hasher;

// The start value of 64-bit FNV-1a. A section that receives no value prints it unchanged, as
// cbf29ce484222325; that happens to the workloads, volumes or projections when their generator
// cannot be created.
#define OFFSET_BASIS 14695981039346656037ull

// Must run before the first value is added, since FNV-1a folds each byte into whatever the hash
// already holds.
static void hasher_init(Hasher* h)
{
    int i;
    h->overall = OFFSET_BASIS;
    for (i = 0; i < SECTION_COUNT; ++i) {
        h->sections[i] = OFFSET_BASIS;
    }
    h->current = 0;
}

// Takes the low byte first by shifting, so the result does not depend on the machine's byte order:
// 1.0f, bits 0x3F800000, goes in as 00, 00, 80, 3F on a big-endian machine too. The multiplication
// wraps modulo 2^64, which unsigned arithmetic defines.
static void mix(uint64_t* hash, uint32_t bits)
{
    int i;
    for (i = 0; i < 4; ++i) {
        *hash ^= (bits >> (8 * i)) & 0xFFu;
        *hash *= 1099511628211ull;
    }
}

// The one way into the hashes. Every other add function ends here, so the choice between one hash
// and two is made in a single place.
static void add_bits(Hasher* h, uint32_t bits)
{
    if (h->current < SCENARIO_SECTION_COUNT) {
        mix(&h->overall, bits);
    }
    mix(&h->sections[h->current], bits);
}

// Copies the bytes because reading a float through an integer pointer would break the aliasing
// rules. Both types must be 32 bits wide.
static uint32_t bits_of(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The reverse of bits_of. It builds values that a decimal literal cannot state exactly or at all:
// infinities, NaNs with a chosen payload, and the float next to a given one.
static float float_of(uint32_t bits)
{
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

/* Every NaN hashed as one value (tested on the bits, whatever the compiler's flags). */
static void add(Hasher* h, float value)
{
    uint32_t bits = bits_of(value);
    // With the sign masked off, everything above the pattern of infinity is a NaN. 0xFFC00321
    // becomes 0x7FC00321, which is greater, and is hashed as 0x7FC00000. Negative infinity becomes
    // exactly 0x7F800000 and so keeps its own bits, sign included. The two zeros also stay
    // distinct.
    if ((bits & 0x7FFFFFFFu) > 0x7F800000u) {
        bits = 0x7FC00000u;
    }
    add_bits(h, bits);
}

/* The bit pattern itself, NaN payload and sign included. */
static void add_exact(Hasher* h, float value)
{
    // Leaves out the NaN folding of add, so a selection that returns the other of two NaN operands
    // changes the hash.
    add_bits(h, bits_of(value));
}

static void add_truth(Hasher* h, int value)
{
    // Any nonzero value counts as 1.0f, so the hash does not depend on which nonzero integer a
    // function returns for true.
    add(h, value ? 1.0f : 0.0f);
}

static void add_int(Hasher* h, int value)
{
    // The conversion is exact up to 2^24 in magnitude. Beyond that, neighbouring integers can
    // round to the same float and hash alike.
    add(h, (float)value);
}

// Hashes a record as size / 4 consecutive floats, for example 3 for a 12-byte vector. The record
// must consist of floats without padding and be at most 64 bytes, the size of a matrix, because it
// is copied into sixteen floats first.
static void add_floats(Hasher* h, const void* record, size_t size)
{
    float values[16];
    size_t i;
    memcpy(values, record, size);
    for (i = 0; i < size / sizeof(float); ++i) {
        add(h, values[i]);
    }
}

// Takes the record itself, not a pointer to it: sizeof is applied to the argument, and for a
// pointer it would give the pointer's size and hash its bytes.
#define ADD_RECORD(h, record) add_floats((h), &(record), sizeof(record))

/* The C structs from their fields, in the order the header declares them. */
static OrvixVector2 vec2(float x, float y)
{
    return (OrvixVector2){x, y};
}

static OrvixVector3 vec3(float x, float y, float z)
{
    return (OrvixVector3){x, y, z};
}

static OrvixVector4 vec4(float x, float y, float z, float w)
{
    return (OrvixVector4){x, y, z, w};
}

static OrvixQuaternion quat(float x, float y, float z, float w)
{
    return (OrvixQuaternion){x, y, z, w};
}

static OrvixPlane plane4(float a, float b, float c, float d)
{
    // The inner braces fill the normal and the last value is D, the constant term in nx*x + ny*y +
    // nz*z + d.
    return (OrvixPlane){{a, b, c}, d};
}

static OrvixMatrix matrix16(const float* values)
{
    // Copies the sixteen floats as they lie, row after row, so element e sits in row e / 4 and
    // column e % 4, both counted from zero. The loops that replace a single element depend on this
    // layout.
    OrvixMatrix m;
    memcpy(&m, values, sizeof m);
    return m;
}

// Each component is drawn in its own statement because C leaves the evaluation order of function
// arguments open. Drawn inside the vec3 call, x, y and z could swap from one compiler to another,
// and the hashes with them.
static OrvixVector3 random_vector3(OrvixRandomizer* r, float extent)
{
    const float x = orvix_randomizer_get_float_range(r, -extent, extent);
    const float y = orvix_randomizer_get_float_range(r, -extent, extent);
    const float z = orvix_randomizer_get_float_range(r, -extent, extent);
    return vec3(x, y, z);
}

// Uses four draws, the three of the axis before the angle. The axis is passed on as drawn, without
// being normalised here, and the angle spans a little more than a full turn, from -4 to 4 radians.
static OrvixQuaternion random_rotation(OrvixRandomizer* r)
{
    const OrvixVector3 axis = random_vector3(r, 1.0f);
    OrvixQuaternion q;
    orvix_quaternion_rotation_axis(&q, &axis, orvix_randomizer_get_float_range(r, -4.0f, 4.0f));
    return q;
}

// Indexed by i % 3 in the main loop and by o in run_ranges, so the position of an order decides
// which inputs it is paired with.
static const OrvixRotationOrder orders[3] = {ORVIX_ROTATION_ORDER_XYZ, ORVIX_ROTATION_ORDER_YZX,
                                             ORVIX_ROTATION_ORDER_ZXY};

/* The main loop: vectors, rotations, matrices, camera, planes and random integers. */
static void run_main_loop(Hasher* h, OrvixRandomizer* r)
{
    int i;
    OrvixVector3 zero;
    OrvixVector3 unit_y;
    OrvixVector3 one;
    orvix_vector3_zero(&zero);
    orvix_vector3_unit_y(&unit_y);
    orvix_vector3_one(&one);
    // All draws come from the caller's generator in a fixed sequence. Adding, removing or moving
    // one changes every later input of this loop and also those of run_functions, which goes on
    // with the same generator.
    for (i = 0; i < 2000; ++i) {
        const OrvixVector3 a = random_vector3(r, 10.0f);
        const OrvixVector3 b = random_vector3(r, 10.0f);
        const OrvixVector3 c = random_vector3(r, 10.0f);
        // Reaches half a unit past both ends of the interval from 0 to 1, so the interpolations
        // also extrapolate.
        const float t = orvix_randomizer_get_float_range(r, -0.5f, 1.5f);
        OrvixVector3 v3;
        OrvixVector2 a2;
        OrvixVector2 b2;
        OrvixVector4 a4;
        OrvixVector4 b4;
        OrvixVector4 v4;
        OrvixQuaternion q1;
        OrvixQuaternion q2;
        OrvixQuaternion q12;
        OrvixQuaternion q;
        OrvixRotationOrder order;
        OrvixVector3 angles;
        OrvixVector3 axis;
        float angle;
        int unique;
        OrvixMatrix rq;
        OrvixMatrix euler;
        OrvixMatrix world;
        OrvixMatrix inverse;
        OrvixMatrix m;
        OrvixMatrix view;
        OrvixMatrix projection;
        OrvixMatrix wvp;
        OrvixVector3 scale;
        OrvixQuaternion rotation;
        OrvixVector3 translation;
        OrvixSQTTransform sqt;
        OrvixVector3 screen;
        OrvixVector2 v2;
        float fov;
        OrvixPlane plane;
        OrvixPlane p;
        OrvixVector3 hit;

        /* Scalars and vectors. */
        h->current = SECTION_VECTORS;
        // clang-format off
        add(h, orvix_math_hermite(a.X, a.Y, b.X, b.Y, t));
        add(h, orvix_math_catmull_rom(a.X, a.Y, a.Z, b.X, t));
        add(h, orvix_math_quad_accel(a.X, b.X, c.X, t));
        // clang-format on
        add(h, orvix_vector3_dot(&a, &b));
        orvix_vector3_cross(&v3, &a, &b);
        ADD_RECORD(h, v3);
        orvix_vector3_normalize(&v3, &a);
        ADD_RECORD(h, v3);
        orvix_vector3_reflect(&v3, &a, &b);
        ADD_RECORD(h, v3);
        orvix_vector3_slide(&v3, &a, &c);
        ADD_RECORD(h, v3);
        orvix_vector3_catmull_rom(&v3, &a, &b, &c, &a, t);
        ADD_RECORD(h, v3);
        orvix_vector3_hermite(&v3, &a, &b, &c, &a, t);
        ADD_RECORD(h, v3);
        add(h, orvix_vector3_get_length(&a));
        orvix_vector3_get_xy(&a2, &a);
        orvix_vector2_normalize(&v2, &a2);
        ADD_RECORD(h, v2);
        orvix_vector3_get_xy(&b2, &b);
        add(h, orvix_vector2_dot(&a2, &b2));
        // The fourth component of a4 is t and that of b4 is 1, so the Vector4 calls see both a
        // varying and a fixed w. a4 is used again by the camera section.
        a4 = vec4(a.X, a.Y, a.Z, t);
        b4 = vec4(b.X, b.Y, b.Z, 1.0f);
        add(h, orvix_vector4_dot(&a4, &b4));
        orvix_vector4_normalize(&v4, &a4);
        ADD_RECORD(h, v4);
        orvix_vector4_lerp(&v4, &a4, &b4, t);
        ADD_RECORD(h, v4);

        /* Rotations. */
        h->current = SECTION_QUATERNIONS;
        q1 = random_rotation(r);
        q2 = random_rotation(r);
        orvix_quaternion_multiply(&q12, &q1, &q2);
        ADD_RECORD(h, q12);
        orvix_quaternion_slerp(&q, &q1, &q2, t);
        ADD_RECORD(h, q);
        // Both ends are the same rotation, so there is no angle between them. That is the case
        // where the plain slerp formula divides by a sine of zero.
        orvix_quaternion_slerp(&q, &q1, &q1, t);
        ADD_RECORD(h, q);
        orvix_quaternion_inverse(&q, &q1);
        ADD_RECORD(h, q);
        orvix_quaternion_rotation_yaw_pitch_roll(&q, a.X, a.Y, a.Z);
        ADD_RECORD(h, q);
        // Cycles through the three orders, so 2000 passes give 667, 667 and 666 uses. The same
        // order and angles are used again for the matrix conversions below.
        order = orders[i % 3];
        // Keeps Y within 1.5, just short of a quarter turn (about 1.5708), while X and Z reach
        // 3.0. Y is the middle angle of the XYZ order; YZX and ZXY have Z and X there, so their
        // middle angle can pass the quarter turn.
        angles = vec3(a.X * 0.3f, b.Y * 0.15f, c.Z * 0.3f);
        orvix_quaternion_rotation_euler_angles(&q, &angles, order);
        ADD_RECORD(h, q);
        // Outputs are given a value before the call in many places here. Should a call leave one
        // unwritten, what is hashed is still defined and the same on every run.
        unique = 0;
        orvix_quaternion_to_euler_angles(&v3, &q12, order, &unique);
        ADD_RECORD(h, v3);
        add_truth(h, unique);
        axis = vec3(0.0f, 0.0f, 0.0f);
        angle = 0.0f;
        orvix_quaternion_to_axis_angle(&q1, &axis, &angle);
        ADD_RECORD(h, axis);
        add(h, angle);
        orvix_vector3_transform_quaternion(&v3, &a, &q1);
        ADD_RECORD(h, v3);

        /* Matrices. */
        h->current = SECTION_MATRIX_BUILDERS;
        orvix_matrix_rotation_quaternion(&rq, &q1);
        orvix_quaternion_rotation_matrix(&q, &rq);
        ADD_RECORD(h, q);
        orvix_matrix_rotation_euler_angles(&euler, &angles, order);
        ADD_RECORD(h, euler);
        orvix_matrix_to_euler_angles(&v3, &euler, order, &unique);
        ADD_RECORD(h, v3);
        add_truth(h, unique);
        // b.X lies between -10 and 10, so the x factor lies between 0.5 and 2.5. No factor is
        // zero, which keeps world invertible for the inverse and decompose calls that follow.
        orvix_matrix_scaling_xyz(&world, b.X * 0.1f + 1.5f, 2.0f, 0.5f);
        // The calls build world in place, scale first, then the rotations, then the translation.
        // The camera and plane sections use the result too, so a change here reaches their hashes.
        orvix_matrix_rotate_axis(&world, &c, t);
        orvix_matrix_rotate_x(&world, a.X);
        orvix_matrix_translate(&world, &a);
        ADD_RECORD(h, world);
        // Only the inverse and its product with world count in this section; the builders' section
        // resumes just after. The overall hash takes the values in this same interleaved order.
        h->current = SECTION_INVERSE;
        orvix_matrix_inverse(&inverse, &world);
        ADD_RECORD(h, inverse);
        // Ideally the identity. The rounding that is left over is what makes the product worth
        // hashing.
        orvix_matrix_multiply(&m, &world, &inverse);
        ADD_RECORD(h, m);
        h->current = SECTION_MATRIX_BUILDERS;
        scale = vec3(0.0f, 0.0f, 0.0f);
        orvix_quaternion_identity(&rotation);
        translation = vec3(0.0f, 0.0f, 0.0f);
        orvix_matrix_decompose(&world, &scale, &rotation, &translation);
        ADD_RECORD(h, scale);
        ADD_RECORD(h, rotation);
        ADD_RECORD(h, translation);
        orvix_matrix_rotation_yaw_pitch_roll(&m, a.X, b.X, c.X);
        ADD_RECORD(h, m);
        orvix_matrix_rotation_axis(&m, &b, t);
        ADD_RECORD(h, m);
        sqt.Scale = vec3(1.0f, 2.0f, 3.0f);
        sqt.Rotation = q2;
        sqt.Translation = b;
        orvix_matrix_from_transform(&m, &sqt);
        ADD_RECORD(h, m);
        orvix_matrix_affine_transformation(&m, &one, &c, &q2, &b);
        ADD_RECORD(h, m);

        /* Camera, projection and picking. */
        h->current = SECTION_CAMERA;
        if (i % 2 == 0) {
            orvix_matrix_look_at_lh(&view, &a, &b, &unit_y);
        } else {
            orvix_matrix_look_at_rh(&view, &a, &b, &unit_y);
        }
        // Drawn between the two parity tests and outside both, so each pass uses the same number
        // of draws whichever handedness it takes. The second test repeats the first, which pairs a
        // left-handed view with a left-handed projection.
        fov = 0.5f + orvix_randomizer_get_float_max(r, 1.5f);
        if (i % 2 == 0) {
            orvix_matrix_perspective_fov_lh(&projection, fov, 1.25f, 0.1f, 100.0f);
        } else {
            orvix_matrix_perspective_fov_rh(&projection, fov, 1.25f, 0.1f, 100.0f);
        }
        // The width and height are a.X and b.X as drawn, so either may be negative and mirror the
        // volume.
        orvix_matrix_ortho_lh(&m, a.X, b.X, 0.5f, 50.0f);
        ADD_RECORD(h, m);
        orvix_matrix_multiply(&m, &world, &view);
        orvix_matrix_multiply(&wvp, &m, &projection);
        ADD_RECORD(h, wvp);
        orvix_vector3_project(&screen, &c, &wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
        ADD_RECORD(h, screen);
        // Starts from the projected point, with the same matrix and viewport, so rounding in
        // project carries over into this result as well.
        orvix_vector3_unproject(&v3, &screen, &wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
        ADD_RECORD(h, v3);
        orvix_vector4_transform(&v4, &a4, &wvp);
        ADD_RECORD(h, v4);
        orvix_vector3_transform_coord(&v3, &a, &world);
        ADD_RECORD(h, v3);
        orvix_vector2_transform_coord(&v2, &a2, &world);
        ADD_RECORD(h, v2);

        /* Planes. */
        h->current = SECTION_PLANES;
        orvix_plane_from_points(&plane, &a, &b, &c);
        ADD_RECORD(h, plane);
        hit = vec3(0.0f, 0.0f, 0.0f);
        add_truth(h, orvix_plane_intersects(&plane, &zero, &b, &hit));
        ADD_RECORD(h, hit);
        orvix_plane_transform(&p, &plane, &world);
        ADD_RECORD(h, p);
        orvix_matrix_reflection(&m, &plane);
        ADD_RECORD(h, m);
        // The radius is t, which may be negative, down to -0.5.
        add_truth(h, orvix_plane_check_inside_sphere(&plane, &zero, t));

        /* Random integers. */
        h->current = SECTION_RANDOM;
        add_int(h, orvix_randomizer_get_int_range(r, -1000, 1000));
        add_int(h, orvix_randomizer_get_int_width(r, i, 50));
    }
}

#define SPECIAL_COUNT    10
// One matrix for each pair of element and special value: 16 * 10 = 160.
#define SPECIAL_MATRICES (16 * SPECIAL_COUNT)

/* Special values in every element of a product, an inverse and a point transform,
 * through the array forms. */
static void run_special_matrices(Hasher* h)
{
    // Static because the four arrays take about 40 KB together, 160 matrices of 64 bytes each,
    // which would otherwise lie on the stack.
    static OrvixMatrix ms[SPECIAL_MATRICES];
    static OrvixMatrix bases[SPECIAL_MATRICES];
    static OrvixMatrix times_base[SPECIAL_MATRICES];
    static OrvixMatrix base_times[SPECIAL_MATRICES];
    const float inf = float_of(0x7F800000u);
    // Both zeros, two subnormals, two values whose square of 1e60 is far beyond the float range,
    // both infinities, a NaN, and 3.5 as an ordinary value for comparison.
    const float specials[SPECIAL_COUNT] = {
        0.0f, -0.0f, 1e-40f, -1e-40f, 1e30f, -1e30f, inf, -inf, float_of(0x7FC00000u), 3.5f};
    const float base_values[16] = {2.0f,  0.5f, -1.0f, 0.0f, 0.25f, 3.0f,  0.0f, 0.0f,
                                   -0.5f, 1.0f, 4.0f,  0.0f, 7.0f,  -8.0f, 9.0f, 1.0f};
    const OrvixMatrix base = matrix16(base_values);
    int element;
    size_t k;
    size_t i;
    h->current = SECTION_INVERSE;
    for (element = 0; element < 16; ++element) {
        for (k = 0; k < SPECIAL_COUNT; ++k) {
            float elements[16];
            memcpy(elements, base_values, sizeof elements);
            elements[element] = specials[k];
            // Each matrix differs from the base in one place. Element 5 with k = 2 gives index 52:
            // the base with 1e-40 in the second row and second column.
            ms[(size_t)element * SPECIAL_COUNT + k] = matrix16(elements);
        }
    }
    for (i = 0; i < SPECIAL_MATRICES; ++i) {
        bases[i] = base;
    }
    // The special value sits in the left operand here and in the right operand of the next call.
    // The first takes one shared right-hand matrix; the second multiplies pair by pair, so it
    // needs the base repeated in bases.
    orvix_matrix_multiply_array_by(times_base, ms, SPECIAL_MATRICES, &base);
    orvix_matrix_multiply_array(base_times, bases, ms, SPECIAL_MATRICES);
    for (i = 0; i < SPECIAL_MATRICES; ++i) {
        const OrvixVector3 point = vec3(1.0f, -2.0f, 0.5f);
        OrvixVector3 transformed;
        OrvixMatrix inverse;
        ADD_RECORD(h, times_base[i]);
        ADD_RECORD(h, base_times[i]);
        orvix_matrix_inverse(&inverse, &ms[i]);
        ADD_RECORD(h, inverse);
        // A count of one sends a single point through the array form.
        orvix_vector3_transform_coord_array(&transformed, &point, 1, &ms[i]);
        ADD_RECORD(h, transformed);
    }
}

/* Clamps and Min/Max on signed zeros and NaN: the selected bits unchanged. */
static void run_selects(Hasher* h)
{
    const float inf = float_of(0x7F800000u);
    // The two NaNs differ in payload and sign, so the exact bits of a result show which operand it
    // came from. 1e-45f rounds to the smallest subnormal, 2^-149.
    const float edges[13] = {0.0f,
                             -0.0f,
                             1e-45f,
                             -1e-45f,
                             0.5f,
                             -0.5f,
                             1.0f,
                             -1.0f,
                             2.0f,
                             inf,
                             -inf,
                             float_of(0x7FC12345u),
                             float_of(0xFFC00321u)};
    size_t i;
    size_t j;
    h->current = SECTION_SELECTS;
    for (i = 0; i < 13; ++i) {
        const float value = edges[i];
        add_exact(h, orvix_math_clamp01(value));
        // Runs over all 169 ordered pairs, including each value with itself.
        for (j = 0; j < 13; ++j) {
            const float bound = edges[j];
            OrvixVector2 p2;
            OrvixVector2 q2;
            OrvixVector2 r2;
            OrvixVector3 u;
            OrvixVector3 w;
            OrvixVector3 lo3;
            OrvixVector3 hi3;
            OrvixVector4 v4;
            OrvixVector4 o4;
            OrvixVector4 lo4;
            OrvixVector4 hi4;
            // clang-format off
            add_exact(h, orvix_math_clamp(value, bound, 1.0f));
            // When the bound is below -1, as with 2.0 replaced by negative infinity, the limits
            // are the wrong way round, and when it is a NaN they are unordered. The result then
            // depends on the order of the comparisons inside the clamp.
            add_exact(h, orvix_math_clamp(value, -1.0f, bound));
            add_exact(h, orvix_math_clamp(value, -0.0f, bound));
            // clang-format on
            p2 = vec2(value, bound);
            // q2 is p2 with its components exchanged, so a single call sees the pair in both
            // operand orders. For 0.0 and -0.0, which compare equal, the sign that comes back
            // shows which operand is selected on a tie.
            q2 = vec2(bound, value);
            orvix_vector2_min(&r2, &p2, &q2);
            ADD_RECORD(h, r2);
            orvix_vector2_max(&r2, &p2, &q2);
            ADD_RECORD(h, r2);
            u = vec3(value, bound, -value);
            w = vec3(bound, value, 0.0f);
            orvix_vector3_min(&lo3, &u, &w);
            orvix_vector3_max(&hi3, &u, &w);
            // Added with exact bits, unlike the Vector2 results above, whose NaNs are all folded
            // to one value by ADD_RECORD.
            add_exact(h, lo3.X);
            add_exact(h, lo3.Y);
            add_exact(h, hi3.X);
            add_exact(h, hi3.Y);
            v4 = vec4(value, bound, -0.0f, value);
            o4 = vec4(bound, value, 0.0f, -0.0f);
            orvix_vector4_min(&lo4, &v4, &o4);
            orvix_vector4_max(&hi4, &v4, &o4);
            add_exact(h, lo4.X);
            add_exact(h, lo4.Y);
            // Z compares -0.0 with 0.0 on every pass, two equal values that differ only in their
            // sign bit.
            add_exact(h, lo4.Z);
            add_exact(h, hi4.X);
            add_exact(h, hi4.Y);
            add_exact(h, hi4.Z);
            // Overwrites v4, so it has to come after the minimum and maximum that read it.
            orvix_vector4_clamp_scalar(&v4, bound, 1.0f);
            add_exact(h, v4.X);
            add_exact(h, v4.Z);
        }
    }
}

/* Sine, cosine, tangent and the arc functions over floats of every magnitude. */
static void run_functions(Hasher* h, OrvixRandomizer* r)
{
    const float inf = float_of(0x7F800000u);
    const float specials[10] = {0.0f,  -0.0f,         1e-45f, -1e-45f, 1.0f,
                                -1.0f, 3.4028235e38f, inf,    -inf,    float_of(0x7FC12345u)};
    uint32_t i;
    size_t k;
    size_t l;
    h->current = SECTION_FUNCTIONS;
    for (i = 0; i < 20000u; ++i) {
        // The multiplication wraps modulo 2^32, and because the factor is odd, no two values of i
        // give the same bits. The inputs spread over both signs and the whole exponent range, NaNs
        // included: i = 0 gives 0.0 and i = 1 gives 0x9E3779B1, about -9.7e-21.
        const float x = float_of(i * 0x9E3779B1u);
        // The exclusive or moves y away from zero at i = 0, where x is zero, so the pair does not
        // start as atan2(0, 0).
        const float y = float_of((i * 0x85EBCA77u) ^ 0x5BD1E995u);
        float a;
        float b;
        add(h, orvix_math_sin(x));
        add(h, orvix_math_cos(x));
        add(h, orvix_math_tan(x));
        add(h, orvix_math_asin(x));
        add(h, orvix_math_acos(x));
        add(h, orvix_math_atan2(y, x));
        // The bit patterns above are mostly huge or tiny. These draws add arguments of everyday
        // size, with b inside -1 to 1 where the arc sine and arc cosine are defined.
        a = orvix_randomizer_get_float_range(r, -8.0f, 8.0f);
        b = orvix_randomizer_get_float_range(r, -1.0f, 1.0f);
        add(h, orvix_math_sin(a));
        add(h, orvix_math_cos(a));
        add(h, orvix_math_tan(a));
        add(h, orvix_math_asin(b));
        add(h, orvix_math_acos(b));
        add(h, orvix_math_atan2(a, b));
    }
    for (k = 0; k < 10; ++k) {
        const float x = specials[k];
        add(h, orvix_math_sin(x));
        add(h, orvix_math_cos(x));
        add(h, orvix_math_tan(x));
        add(h, orvix_math_asin(x));
        add(h, orvix_math_acos(x));
        for (l = 0; l < 10; ++l) {
            // All 100 pairs of the special values, among them every combination of signed zeros
            // and of infinities, where atan2 picks the quadrant from the signs alone.
            add(h, orvix_math_atan2(specials[l], x));
        }
    }
}

/* Plane normalisation, the frustum planes and Decompose's rows across the double-precision
 * boundaries of their squared lengths, and the look-direction builders with an up whose
 * cross product leaves the normal range. */
static void run_range_normalisations(Hasher* h)
{
    const float denorm_min = float_of(0x00000001u);
    // The squares cross the limits of float. 1.9e19 squared is 3.61e38, above FLT_MAX (about
    // 3.40e38), while 1.8e19 squared is 3.24e38 and fits. 2^-63 squared is 2^-126, the smallest
    // normal float, and the float below it squares to a subnormal.
    const float plane_scales[10] = {5e20f,
                                    1.9e19f,
                                    1.8e19f,
                                    FLT_MAX,
                                    float_of(0x20000000u) /* 2^-63 */,
                                    float_of(0x1FFFFFFFu) /* the float below it */,
                                    1e-22f,
                                    5e-24f,
                                    1e-40f,
                                    denorm_min};
    // One factor on all sixteen elements should leave the normalised planes as they were. The
    // extremes square out of the float range: 1e-30 to below the smallest subnormal, 1e30 to
    // beyond FLT_MAX.
    const float frustum_scales[6] = {1e-30f, 1e-22f, 1e-19f, 1.0f, 1e20f, 1e30f};
    const float decompose_scales[8] = {2e19f, 1.9e19f, 1.8e19f, 1e30f, FLT_MAX, 1e-19f, 1e-24f, 1e-40f};
    const float up_scales[9] = {1e-38f, 1e-30f, 1e-19f, 1.0f, 1e19f, 1e30f, 2.4e38f, 3e38f, denorm_min};
    const OrvixVector3 eye = vec3(1.0f, 2.0f, -6.0f);
    const OrvixVector3 target = vec3(0.0f, 0.5f, 0.0f);
    const OrvixVector3 forward = vec3(0.3f, -0.2f, 0.9f);
    const OrvixVector3 look_eye = vec3(1.0f, 0.0f, 0.0f);
    // This is look_eye + forward and look_rh is look_eye - forward, so the two look-at calls work
    // along the same line as the look rotations, in opposite directions.
    const OrvixVector3 look_lh = vec3(1.3f, -0.2f, 0.9f);
    const OrvixVector3 look_rh = vec3(0.7f, 0.2f, -0.9f);
    const OrvixVector3 origin = vec3(0.0f, 0.0f, 0.0f);
    OrvixVector3 unit_y;
    OrvixMatrix view;
    OrvixMatrix projection;
    OrvixMatrix view_proj;
    size_t i;
    int k;
    orvix_vector3_unit_y(&unit_y);
    for (i = 0; i < 10; ++i) {
        const float s = plane_scales[i];
        // The normal has length s, because 0.6 and 0.8 give a unit vector, and D is s too. At
        // scales where rounding is small the result is near (0.6, 0.8, 0, 1).
        OrvixPlane p = plane4(0.6f * s, 0.8f * s, 0.0f, s);
        // Input and output are the same plane, which covers normalising over the source.
        orvix_plane_normalize(&p, &p);
        ADD_RECORD(h, p);
        // Here D does not shrink with the normal. At s = 1e-40 the length is about 9.7e-41, so the
        // true quotient for D is about -2e40, outside the float range.
        p = plane4(-0.3f * s, 0.2f * s, 0.9f * s, -2.0f);
        orvix_plane_normalize_in_place(&p);
        ADD_RECORD(h, p);
    }
    orvix_matrix_look_at_lh(&view, &eye, &target, &unit_y);
    orvix_matrix_perspective_fov_lh(&projection, 0.9f, 1.5f, 0.5f, 80.0f);
    orvix_matrix_multiply(&view_proj, &view, &projection);
    for (i = 0; i < 6; ++i) {
        float e[16];
        OrvixMatrix scaled;
        OrvixPlane planes[6];
        memcpy(e, &view_proj, sizeof e);
        for (k = 0; k < 16; ++k) {
            e[k] = e[k] * frustum_scales[i];
        }
        scaled = matrix16(e);
        orvix_plane_frustum_planes(planes, &scaled);
        for (k = 0; k < 6; ++k) {
            ADD_RECORD(h, planes[k]);
        }
    }
    for (i = 0; i < 8; ++i) {
        const float s = decompose_scales[i];
        OrvixMatrix scaling;
        OrvixMatrix rotation;
        OrvixMatrix m;
        OrvixMatrix rotation_factor;
        OrvixVector3 scale = vec3(0.0f, 0.0f, 0.0f);
        OrvixQuaternion orientation = quat(0.0f, 0.0f, 0.0f, 1.0f);
        OrvixVector3 translation = vec3(0.0f, 0.0f, 0.0f);
        // The half factor puts rows of one matrix on different sides of a limit. At s = 2e19 the
        // first and third rows have a squared length of 4e38, which overflows a float, while the
        // second has 1e38, which does not.
        orvix_matrix_scaling_xyz(&scaling, s, 0.5f * s, s);
        orvix_matrix_rotation_y(&rotation, 0.5f);
        // With the scaling on the left, each factor multiplies a whole row of the rotation, so the
        // row lengths remain s, 0.5 * s and s.
        orvix_matrix_multiply(&m, &scaling, &rotation);
        orvix_matrix_decompose(&m, &scale, &orientation, &translation);
        ADD_RECORD(h, scale);
        ADD_RECORD(h, orientation);
        orvix_matrix_identity(&rotation_factor);
        // Asks for the rotation factor alone and passes NULL for the other two outputs.
        orvix_matrix_decompose_matrices(&m, NULL, &rotation_factor, NULL);
        ADD_RECORD(h, rotation_factor);
    }
    for (i = 0; i < 9; ++i) {
        const float s = up_scales[i];
        const OrvixVector3 up = vec3(0.1f * s, 0.9f * s, -0.2f * s);
        const OrvixVector3 p2 = vec3(s, 0.0f, 0.0f);
        // With the origin and p2 this gives the cross product (0, -0.25 * s^2, 0.5 * s^2). It
        // grows with the square of s, so 1e30 overflows a float and 1e-30 drops to zero.
        const OrvixVector3 p3 = vec3(0.0f, 0.5f * s, 0.25f * s);
        OrvixQuaternion q;
        OrvixMatrix m;
        OrvixPlane plane;
        orvix_quaternion_look_rotation_lh(&q, &forward, &up);
        ADD_RECORD(h, q);
        orvix_quaternion_look_rotation_rh(&q, &forward, &up);
        ADD_RECORD(h, q);
        orvix_matrix_look_at_lh(&m, &look_eye, &look_lh, &up);
        ADD_RECORD(h, m);
        orvix_matrix_look_at_rh(&m, &look_eye, &look_rh, &up);
        ADD_RECORD(h, m);
        orvix_plane_from_points(&plane, &origin, &p2, &p3);
        ADD_RECORD(h, plane);
    }
}

/* Inputs at the edges of the exponent range. */
static void run_ranges(Hasher* h)
{
    const float denorm_min = float_of(0x00000001u);
    // Chosen around the points where a square leaves the normal range. 1.0842e-19 is just below
    // 2^-63, so its square is just below the smallest normal float, and 2e-23 squares to 4e-46,
    // which rounds to zero.
    const float magnitudes[10] = {2e19f,  1.9e19f, 1.8e19f, FLT_MAX, 1.0842e-19f,
                                  1e-19f, 2e-23f,  1e-30f,  1e-40f,  denorm_min};
    // The matrices below have the determinant s * 0.5s * 2s = s^3. 6.99e12 cubed is about 3.415e38
    // and overflows a float; 6.97e12 cubed is about 3.386e38 and fits. At the low end the
    // reciprocal decides: for 1.44e-13 it is about 3.35e38, for 1.42e-13 about 3.49e38, too large.
    const float scales[12] = {7e12f,  6.99e12f, 6.97e12f, 1.44e-13f, 1.42e-13f, 1e-13f,
                              1e-15f, 1e-20f,   3e-21f,   1e-12f,    FLT_MAX,   denorm_min};
    // a * a is 1 + 2^-11 + 2^-24, which rounds to b in float. The determinant a * a - b of the
    // matrices below is therefore zero in float arithmetic, though its exact value is 2^-24.
    const float a = 1.000244140625f; /* 1 + 2^-12 */
    const float b = 1.00048828125f;  /* 1 + 2^-11 */
    // The first row's scale multiplies that determinant: 2^-24 * 2^-102 is 2^-126, the smallest
    // normal float, and 2^-103 gives 2^-127, a subnormal.
    const float row_scales[3] = {1.0f, float_of(0x0C800000u) /* 2^-102 */, float_of(0x0C000000u) /* 2^-103 */};
    const float non_finite[3] = {float_of(0x7FC00000u), float_of(0x7F800000u), float_of(0xFF800000u)};
    const OrvixVector3 origin = vec3(0.0f, 0.0f, 0.0f);
    OrvixVector3 unit_y;
    OrvixMatrix rotation;
    OrvixVector3 rotation_angles = vec3(0.3f, -0.5f, 0.7f);
    OrvixVector3 axis = vec3(0.0f, 0.0f, 0.0f);
    OrvixQuaternion q;
    OrvixVector3 v3;
    OrvixMatrix m;
    OrvixVector3 target;
    float angle = 0.0f;
    size_t i;
    size_t o;
    int element;
    size_t k;
    h->current = SECTION_RANGES;
    orvix_vector3_unit_y(&unit_y);
    for (i = 0; i < 10; ++i) {
        const float mag = magnitudes[i];
        OrvixVector2 v2 = vec2(mag, -0.75f * mag);
        OrvixVector4 v4 = vec4(mag, 0.3f * mag, -mag, 0.6f * mag);
        OrvixVector3 p1 = vec3(0.0f, 0.0f, 0.0f);
        OrvixVector3 p2 = vec3(mag, 0.0f, 0.0f);
        OrvixVector3 p3 = vec3(0.0f, 0.5f * mag, 0.0f);
        OrvixPlane plane;
        v3 = vec3(0.5f * mag, mag, -0.25f * mag);
        q = quat(-0.2f * mag, mag, 0.4f * mag, 0.1f * mag);
        // These four calls normalise in place, with the same pointer as input and output. At
        // FLT_MAX even the true length, 1.25 times the magnitude for v2, is not a float.
        orvix_vector2_normalize(&v2, &v2);
        ADD_RECORD(h, v2);
        orvix_vector3_normalize(&v3, &v3);
        ADD_RECORD(h, v3);
        orvix_vector4_normalize(&v4, &v4);
        ADD_RECORD(h, v4);
        orvix_quaternion_normalize(&q, &q);
        ADD_RECORD(h, q);
        orvix_plane_from_points(&plane, &p1, &p2, &p3);
        ADD_RECORD(h, plane);
    }
    for (i = 0; i < 12; ++i) {
        const float s = scales[i];
        const OrvixVector3 screen = vec3(400.0f, 300.0f, 0.5f);
        OrvixPlane plane = plane4(0.0f, 0.6f, 0.8f, -5.0f);
        OrvixMatrix inverse;
        orvix_matrix_scaling_xyz(&m, s, 0.5f * s, 2.0f * s);
        // The rotations mix the rows' elements without changing the determinant, so the limits
        // noted at scales still hold while the matrix is no longer diagonal.
        orvix_matrix_rotate_x(&m, 0.6f);
        orvix_matrix_rotate_z(&m, -1.1f);
        orvix_matrix_translate_xyz(&m, 1.0f, -2.0f, 3.0f);
        orvix_matrix_inverse(&inverse, &m);
        ADD_RECORD(h, inverse);
        orvix_vector3_unproject(&v3, &screen, &m, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
        ADD_RECORD(h, v3);
        orvix_plane_transform(&plane, &plane, &m);
        ADD_RECORD(h, plane);
    }
    for (i = 0; i < 3; ++i) {
        const float rs = row_scales[i];
        const float values[16] = {a * rs, b * rs, 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        m = matrix16(values);
        // Reads and writes the same matrix, so the inverse has to take in its source before
        // overwriting it.
        orvix_matrix_inverse(&m, &m);
        ADD_RECORD(h, m);
    }

    orvix_matrix_rotation_euler_angles(&rotation, &rotation_angles, ORVIX_ROTATION_ORDER_XYZ);
    for (o = 0; o < 3; ++o) {
        int unique;
        // Visits the nine elements of the rotation block, 0 to 10 without 3 and 7. With three
        // non-finite values each, that makes 27 matrices per order.
        for (element = 0; element < 11; ++element) {
            if (element % 4 == 3) {
                continue; /* the fourth column is outside the block */
            }
            for (k = 0; k < 3; ++k) {
                float elements[16];
                memcpy(elements, &rotation, sizeof elements);
                elements[element] = non_finite[k];
                m = matrix16(elements);
                unique = 0;
                orvix_matrix_to_euler_angles(&v3, &m, orders[o], &unique);
                ADD_RECORD(h, v3);
                add_truth(h, unique);
            }
        }
        unique = 0;
        // 3e19 squared is 9e38, beyond the float range, so the products of a conversion overflow
        // if they are formed in float. The next input does the opposite: 1e-30 squared vanishes,
        // and with w at zero nothing else is left to set the length.
        q = quat(0.0f, 3e19f, 0.0f, 1.0f);
        orvix_quaternion_to_euler_angles(&v3, &q, orders[o], &unique);
        ADD_RECORD(h, v3);
        add_truth(h, unique);
        q = quat(0.0f, 1e-30f, 0.0f, 0.0f);
        orvix_quaternion_to_euler_angles(&v3, &q, orders[o], &unique);
        ADD_RECORD(h, v3);
        add_truth(h, unique);
    }
    // A rotation of about 2e-30 radians. The squared length of its vector part is zero in float,
    // although the axis is still well defined as negative Y.
    q = quat(0.0f, -1e-30f, 0.0f, 1.0f);
    orvix_quaternion_to_axis_angle(&q, &axis, &angle);
    ADD_RECORD(h, axis);
    add(h, angle);
    // The view direction is so short that its squared length, about 1e-49, is zero in float. The
    // next target is far enough away for the square to overflow instead.
    target = vec3(1e-25f, 0.0f, 3e-25f);
    orvix_matrix_look_at_lh(&m, &origin, &target, &unit_y);
    ADD_RECORD(h, m);
    target = vec3(3e19f, 0.0f, -1e19f);
    orvix_matrix_look_at_rh(&m, &origin, &target, &unit_y);
    ADD_RECORD(h, m);
    // Relies on SECTION_RANGES still being current, since the callee does not set a section.
    run_range_normalisations(h);
}

// Leaves a remainder at each usual lane width: 203 is 50 * 4 + 3, 25 * 8 + 3 and 12 * 16 + 11.
// Both the full blocks and the short tail of a wide kernel take part in the hash.
#define WORKLOAD_COUNT 203
#define PALETTE_SIZE   24

/* The workload forms on inputs of their own seed: a skinned mesh, the distances to a
 * plane, a frustum's culling of spheres, and a hierarchy from SQT records. */
static void run_workloads(Hasher* h)
{
    static OrvixMatrix palette[PALETTE_SIZE];
    static OrvixVector3 points[WORKLOAD_COUNT];
    static uint16_t joints[4 * WORKLOAD_COUNT];
    static float weights[4 * WORKLOAD_COUNT];
    static OrvixVector3 skinned[WORKLOAD_COUNT];
    static float distances[WORKLOAD_COUNT];
    static OrvixVector4 spheres[WORKLOAD_COUNT];
    static uint32_t visible[WORKLOAD_COUNT];
    static OrvixSQTTransform local[WORKLOAD_COUNT];
    static int32_t parent[WORKLOAD_COUNT];
    static OrvixMatrix world[WORKLOAD_COUNT];
    const float specials[6] = {0.0f, -0.0f, float_of(0x7F800000u), float_of(0x7FC00000u), 1e-40f, 3e38f};
    const OrvixVector3 eye = vec3(0.0f, 1.0f, -6.0f);
    const OrvixVector3 target = vec3(0.0f, 0.0f, 10.0f);
    OrvixVector3 unit_y;
    OrvixMatrix view;
    OrvixMatrix projection;
    OrvixMatrix view_proj;
    OrvixPlane planes[6];
    // A generator of its own keeps these inputs independent of how many draws the earlier parts
    // made.
    OrvixRandomizer* r = orvix_randomizer_create(1821);
    size_t i;
    size_t k;
    size_t found;
    if (r == NULL) {
        return;
    }
    h->current = SECTION_WORKLOADS;
    for (i = 0; i < PALETTE_SIZE; ++i) {
        const float sx = orvix_randomizer_get_float_range(r, 0.5f, 2.0f);
        const float sy = orvix_randomizer_get_float_range(r, 0.5f, 2.0f);
        const float sz = orvix_randomizer_get_float_range(r, 0.5f, 2.0f);
        const OrvixVector3 axis = random_vector3(r, 1.0f);
        const float angle = orvix_randomizer_get_float_range(r, -3.0f, 3.0f);
        OrvixSQTTransform t;
        t.Scale = vec3(sx, sy, sz);
        orvix_quaternion_from_axis_angle(&t.Rotation, &axis, angle);
        t.Translation = random_vector3(r, 10.0f);
        orvix_matrix_from_transform(&palette[i], &t);
    }
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        float sum = 0.0f;
        points[i] = random_vector3(r, 5.0f);
        for (k = 0; k < 4; ++k) {
            // Joint and weight are drawn alternately, so each vertex takes its three coordinates
            // and then four such pairs. Filling the two arrays in separate loops would hand
            // different draws to both.
            joints[4 * i + k] = (uint16_t)orvix_randomizer_get_int_max(r, PALETTE_SIZE);
            weights[4 * i + k] = orvix_randomizer_get_float_range(r, 0.0f, 1.0f);
            sum = sum + weights[4 * i + k];
        }
        for (k = 0; k < 4; ++k) {
            // Makes the four weights sum to about 1. The sum was formed in index order, and since
            // float addition is not associative, another order could change the last bits.
            weights[4 * i + k] = weights[4 * i + k] / sum;
        }
        // Takes vertices 5, 22, 39 and so on, 12 in all. At i = 22 the Y coordinate becomes 1e-40
        // and the third weight 3e38. It comes after the division so that a special weight does not
        // spread through the sum into the other three.
        if (i % 17 == 5) {
            points[i].Y = specials[i % 6];
            weights[4 * i + 2] = specials[(i + 1) % 6];
        }
    }
    add_truth(h, orvix_vector3_skin_points(skinned, points, joints, weights, WORKLOAD_COUNT, palette, PALETTE_SIZE));
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        ADD_RECORD(h, skinned[i]);
    }
    // Uses the points as normals and writes to the same output array, so the results of
    // skin_points have to be hashed before this call.
    add_truth(h, orvix_vector3_skin_normals(skinned, points, joints, weights, WORKLOAD_COUNT, palette, PALETTE_SIZE));
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        ADD_RECORD(h, skinned[i]);
    }

    orvix_vector3_unit_y(&unit_y);
    orvix_matrix_look_at_lh(&view, &eye, &target, &unit_y);
    orvix_matrix_perspective_fov_lh(&projection, 1.1f, 1.5f, 0.25f, 60.0f);
    orvix_matrix_multiply(&view_proj, &view, &projection);
    orvix_plane_frustum_planes(planes, &view_proj);
    orvix_plane_dot_coord_array(distances, &planes[0], points, WORKLOAD_COUNT);
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        add(h, distances[i]);
    }
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        const float x = orvix_randomizer_get_float_range(r, -30.0f, 30.0f);
        const float y = orvix_randomizer_get_float_range(r, -20.0f, 20.0f);
        const float z = orvix_randomizer_get_float_range(r, -5.0f, 70.0f);
        const float radius = orvix_randomizer_get_float_range(r, 0.0f, 4.0f);
        spheres[i] = vec4(x, y, z, radius);
        // Replaces the radius only after all four draws, so the spheres that follow get the same
        // values whether or not this one is special. It picks spheres 7, 30 and so on up to 191.
        if (i % 23 == 7) {
            spheres[i].W = specials[i % 6];
        }
    }
    // visible needs room for the full count, not just for the expected result: the wide kernel
    // writes an index first and advances only if that sphere is visible, so visible[0] is written
    // even when none are.
    found = orvix_plane_cull_spheres(visible, spheres, WORKLOAD_COUNT, planes, 6);
    add_int(h, (int)found);
    // Only the first found entries are results; later ones may hold an index that was written and
    // then not kept.
    for (i = 0; i < found; ++i) {
        add_int(h, (int)visible[i]);
    }

    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        const float sx = orvix_randomizer_get_float_range(r, 0.8f, 1.25f);
        const float sy = orvix_randomizer_get_float_range(r, 0.8f, 1.25f);
        const float sz = orvix_randomizer_get_float_range(r, 0.8f, 1.25f);
        const OrvixVector3 axis = random_vector3(r, 1.0f);
        const float angle = orvix_randomizer_get_float_range(r, -3.0f, 3.0f);
        local[i].Scale = vec3(sx, sy, sz);
        orvix_quaternion_from_axis_angle(&local[i].Rotation, &axis, angle);
        local[i].Translation = random_vector3(r, 2.0f);
        // The first record is a root, and the others take a parent by drawing with their own index
        // as the limit. The kernel needs each parent to come before its child, since it multiplies
        // by the parent's finished world matrix, and returns false for an index that is neither -1
        // nor smaller than the child's.
        parent[i] = i == 0 ? -1 : (int32_t)orvix_randomizer_get_int_max(r, (int)i);
    }
    add_truth(h, orvix_matrix_local_to_world_sqt(world, local, parent, WORKLOAD_COUNT));
    for (i = 0; i < WORKLOAD_COUNT; ++i) {
        ADD_RECORD(h, world[i]);
    }
    orvix_randomizer_destroy(r);
}

#define VOLUME_COUNT 400

/* Bounding boxes and spheres from points, their merges, tests, transforms, frustum
 * classification and rays, and rays against triangles. */
static void run_volumes(Hasher* h)
{
    static OrvixBoundingBox boxes[VOLUME_COUNT];
    static OrvixBoundingSphere spheres[VOLUME_COUNT];
    static OrvixContainment out[VOLUME_COUNT];
    OrvixRandomizer* r = orvix_randomizer_create(2323);
    const OrvixVector3 eye = vec3(1.0f, 2.0f, -12.0f);
    const OrvixVector3 origin0 = vec3(0.0f, 0.0f, 0.0f);
    const float nan = float_of(0x7FC00000u);
    OrvixVector3 unit_y;
    OrvixMatrix view;
    OrvixMatrix projection;
    OrvixMatrix view_proj;
    OrvixPlane frustum[6];
    int i;
    size_t k;
    if (r == NULL) {
        return;
    }
    h->current = SECTION_VOLUMES;
    orvix_vector3_unit_y(&unit_y);
    orvix_matrix_look_at_lh(&view, &eye, &origin0, &unit_y);
    orvix_matrix_perspective_fov_lh(&projection, 1.1f, 1.5f, 0.5f, 40.0f);
    orvix_matrix_multiply_operator(&view_proj, &view, &projection);
    orvix_plane_frustum_planes(frustum, &view_proj);
    for (i = 0; i < VOLUME_COUNT; ++i) {
        OrvixVector3 points[7];
        // The seven points lie within 3 units of a common centre on each axis, so boxes stay at
        // most about 6 units wide while their centres are spread over a much larger space.
        const OrvixVector3 base = random_vector3(r, 30.0f);
        OrvixBoundingBox box;
        OrvixBoundingSphere sphere;
        OrvixBoundingBox box2;
        OrvixBoundingSphere sphere2;
        OrvixVector3 v;
        OrvixMatrix world;
        OrvixQuaternion rotation;
        OrvixVector3 translation;
        OrvixVector3 origin;
        OrvixVector3 direction;
        OrvixVector3 center;
        OrvixVector3 offset;
        OrvixTriangle triangle;
        float sx;
        float sy;
        float sz;
        float t;
        int front_only;
        for (k = 0; k < 7; ++k) {
            const OrvixVector3 jitter = random_vector3(r, 3.0f);
            orvix_vector3_add(&points[k], &base, &jitter);
        }
        orvix_bounding_box_from_points(&box, points, 7);
        orvix_bounding_sphere_from_points(&sphere, points, 7);
        ADD_RECORD(h, box);
        ADD_RECORD(h, sphere);
        orvix_bounding_box_get_center(&v, &box);
        ADD_RECORD(h, v);
        orvix_bounding_box_get_extents(&v, &box);
        ADD_RECORD(h, v);
        orvix_bounding_box_from_sphere(&box2, &sphere);
        ADD_RECORD(h, box2);
        orvix_bounding_sphere_from_box(&sphere2, &box);
        ADD_RECORD(h, sphere2);
        // The pair tests use the previous pass's volumes, so the first pass has none to compare
        // with and 399 pairs are tested.
        if (i > 0) {
            const OrvixBoundingBox* last_box = &boxes[i - 1];
            const OrvixBoundingSphere* last_sphere = &spheres[i - 1];
            orvix_bounding_box_merge(&box2, &box, last_box);
            ADD_RECORD(h, box2);
            orvix_bounding_sphere_merge(&sphere2, &sphere, last_sphere);
            ADD_RECORD(h, sphere2);
            add_truth(h, orvix_bounding_box_intersects_box(&box, last_box));
            add_truth(h, orvix_bounding_box_contains_box(&box, last_box));
            add_truth(h, orvix_bounding_sphere_intersects_sphere(&sphere, last_sphere));
            add_truth(h, orvix_bounding_sphere_contains_sphere(&sphere, last_sphere));
            add_truth(h, orvix_bounding_box_intersects_sphere(&box, last_sphere));
            add_truth(h, orvix_bounding_sphere_intersects_box(&sphere, last_box));
        }
        add_truth(h, orvix_bounding_box_contains_point(&box, &points[3]));
        add_truth(h, orvix_bounding_sphere_contains_point(&sphere, &base));
        sx = orvix_randomizer_get_float_range(r, 0.2f, 3.0f);
        sy = orvix_randomizer_get_float_range(r, 0.2f, 3.0f);
        sz = orvix_randomizer_get_float_range(r, 0.2f, 3.0f);
        orvix_matrix_scaling_xyz(&world, sx, sy, sz);
        rotation = random_rotation(r);
        orvix_matrix_rotate_quaternion(&world, &rotation);
        translation = random_vector3(r, 5.0f);
        orvix_matrix_translate(&world, &translation);
        orvix_bounding_box_transform(&box2, &box, &world);
        ADD_RECORD(h, box2);
        orvix_bounding_sphere_transform(&sphere2, &sphere, &world);
        ADD_RECORD(h, sphere2);
        add_int(h, (int)orvix_bounding_box_classify(&box, frustum, 6));
        add_int(h, (int)orvix_bounding_sphere_classify(&sphere, frustum, 6));
        origin = random_vector3(r, 40.0f);
        orvix_bounding_box_get_center(&center, &box);
        offset = random_vector3(r, 4.0f);
        // The direction ends up as centre + offset - origin, aimed at a spot within 4 units of the
        // box's centre on each axis. A direction drawn freely from up to 40 units away would
        // seldom hit. It is not normalised.
        orvix_vector3_add(&direction, &center, &offset);
        orvix_vector3_subtract(&direction, &direction, &origin);
        // Reset before each test, so a distance from an earlier hit cannot be hashed as the result
        // of a later miss.
        t = -1.0f;
        add_truth(h, orvix_bounding_box_intersects_ray(&box, &origin, &direction, &t));
        add(h, t);
        t = -1.0f;
        add_truth(h, orvix_bounding_sphere_intersects_ray(&sphere, &origin, &direction, &t));
        add(h, t);
        triangle.V0 = points[0];
        triangle.V1 = points[1];
        triangle.V2 = points[2];
        for (front_only = 0; front_only < 2; ++front_only) {
            OrvixVector3 towards;
            // Aims at the fifth point, which is not a corner of the triangle. Both settings of
            // front_only get the same ray, so any difference between the two results comes from
            // the flag.
            orvix_vector3_subtract(&towards, &points[4], &origin);
            t = -1.0f;
            add_truth(h, orvix_triangle_intersects_ray(&triangle, &origin, &towards, front_only, &t));
            add(h, t);
        }
        // Stored last: the next pass reads these as its previous volumes, and the array
        // classifications after the loop read all of them.
        boxes[i] = box;
        spheres[i] = sphere;
    }
    orvix_bounding_box_classify_array(out, boxes, VOLUME_COUNT, frustum, 6);
    for (i = 0; i < VOLUME_COUNT; ++i) {
        add_int(h, (int)out[i]);
    }
    // Reuses out, so the boxes' classifications must already be hashed.
    orvix_bounding_sphere_classify_array(out, spheres, VOLUME_COUNT, frustum, 6);
    for (i = 0; i < VOLUME_COUNT; ++i) {
        add_int(h, (int)out[i]);
    }
    {
        OrvixBoundingBox unit;
        OrvixBoundingBox box;
        OrvixBoundingBox empty;
        OrvixBoundingSphere sphere;
        OrvixBoundingSphere unit_sphere;
        OrvixMatrix rotation;
        OrvixVector3 zeros[2];
        OrvixVector3 directions[4];
        const OrvixVector3 start = vec3(-5.0f, 1.0f, 0.0f);
        unit.Min = vec3(-1.0f, -1.0f, -1.0f);
        unit.Max = vec3(1.0f, 1.0f, 1.0f);
        zeros[0] = vec3(-0.0f, 0.0f, -0.0f);
        // Paired with the first point, each of X and Y sees both signs of zero, and Z sees -0.0
        // against a NaN, so the order of the comparisons shows in the resulting box.
        zeros[1] = vec3(0.0f, -0.0f, nan);
        orvix_bounding_box_from_points(&box, zeros, 2);
        ADD_RECORD(h, box);
        // A count of zero: the sphere of no points at all.
        orvix_bounding_sphere_from_points(&sphere, zeros, 0);
        ADD_RECORD(h, sphere);
        // The empty box is then transformed and classified, to fix what those operations make of a
        // box without contents.
        orvix_bounding_box_empty(&empty);
        orvix_matrix_rotation_x(&rotation, 0.5f);
        orvix_bounding_box_transform(&box, &empty, &rotation);
        ADD_RECORD(h, box);
        add_int(h, (int)orvix_bounding_box_classify(&empty, frustum, 6));
        // start has y = 1, exactly on the top face of the box and level with the top of the unit
        // sphere, so a ray along X only grazes both. In a slab test (1 - 1) / 0 is then a NaN, and
        // the second direction repeats this with -0.0. The last two are a NaN and a direction of
        // no length.
        directions[0] = vec3(1.0f, 0.0f, 0.0f);
        directions[1] = vec3(1.0f, -0.0f, 0.0f);
        directions[2] = vec3(nan, 1.0f, 0.0f);
        directions[3] = vec3(0.0f, 0.0f, 0.0f);
        unit_sphere.Center = vec3(0.0f, 0.0f, 0.0f);
        unit_sphere.Radius = 1.0f;
        for (k = 0; k < 4; ++k) {
            float t = -1.0f;
            add_truth(h, orvix_bounding_box_intersects_ray(&unit, &start, &directions[k], &t));
            add(h, t);
            t = -1.0f;
            add_truth(h, orvix_bounding_sphere_intersects_ray(&unit_sphere, &start, &directions[k], &t));
            add(h, t);
        }
    }
    orvix_randomizer_destroy(r);
}

/* The projections beside the classic ones, the affine inverse, the inverse transpose,
 * matrix arithmetic and the accurate Euler readback. */
static void run_projections(Hasher* h)
{
    OrvixRandomizer* r = orvix_randomizer_create(2424);
    OrvixVector3 unit_y;
    int i;
    int k;
    int order;
    if (r == NULL) {
        return;
    }
    h->current = SECTION_PROJECTIONS;
    orvix_vector3_unit_y(&unit_y);
    for (i = 0; i < 300; ++i) {
        const float fov = orvix_randomizer_get_float_range(r, 0.3f, 2.5f);
        const float aspect = orvix_randomizer_get_float_range(r, 0.5f, 2.5f);
        const float n = orvix_randomizer_get_float_range(r, 0.05f, 2.0f);
        // Keeps the far distance at least about 1 beyond the near one, so f - n never comes near
        // zero as a divisor.
        const float f = n + orvix_randomizer_get_float_range(r, 1.0f, 500.0f);
        // Left and bottom are negative and right and top positive, each at least 0.1 from zero, so
        // the off-centre volumes are at least 0.2 wide and high but seldom symmetric.
        const float left = orvix_randomizer_get_float_range(r, -3.0f, -0.1f);
        const float right = orvix_randomizer_get_float_range(r, 0.1f, 3.0f);
        const float bottom = orvix_randomizer_get_float_range(r, -3.0f, -0.1f);
        const float top = orvix_randomizer_get_float_range(r, 0.1f, 3.0f);
        OrvixMatrix projections[10];
        OrvixVector3 eye;
        OrvixVector3 target;
        OrvixMatrix view;
        OrvixMatrix world;
        OrvixMatrix m;
        OrvixMatrix a;
        OrvixMatrix b;
        OrvixQuaternion rotation;
        OrvixVector3 translation;
        OrvixVector3 angles;
        OrvixVector3 read;
        // Uses the enumerators by number, unlike the main loop, which looks them up in orders.
        OrvixRotationOrder o = (OrvixRotationOrder)(i % 3);
        float sx;
        float sy;
        float sz;
        float w;
        int unique;
        orvix_matrix_perspective_fov_reversed_lh(&projections[0], fov, aspect, n, f);
        orvix_matrix_perspective_fov_reversed_rh(&projections[1], fov, aspect, n, f);
        orvix_matrix_perspective_fov_infinite_lh(&projections[2], fov, aspect, n);
        orvix_matrix_perspective_fov_infinite_rh(&projections[3], fov, aspect, n);
        orvix_matrix_perspective_fov_infinite_reversed_lh(&projections[4], fov, aspect, n);
        orvix_matrix_perspective_fov_infinite_reversed_rh(&projections[5], fov, aspect, n);
        // clang-format off
        orvix_matrix_perspective_off_center_lh(&projections[6], left, right, bottom, top, n, f);
        orvix_matrix_perspective_off_center_rh(&projections[7], left, right, bottom, top, n, f);
        orvix_matrix_ortho_off_center_lh(&projections[8], left, right, bottom, top, n, f);
        orvix_matrix_ortho_off_center_rh(&projections[9], left, right, bottom, top, n, f);
        // clang-format on
        eye = random_vector3(r, 20.0f);
        target = random_vector3(r, 2.0f);
        orvix_matrix_look_at_rh(&view, &eye, &target, &unit_y);
        for (k = 0; k < 10; ++k) {
            OrvixPlane planes[6];
            int p;
            ADD_RECORD(h, projections[k]);
            // The planes come from view * projection, so each of the ten projections is also
            // tested through plane extraction. For the infinite ones there is no far plane at a
            // finite distance, which leaves one plane with little or no normal to divide by.
            orvix_matrix_multiply_operator(&m, &view, &projections[k]);
            orvix_plane_frustum_planes(planes, &m);
            for (p = 0; p < 6; ++p) {
                ADD_RECORD(h, planes[p]);
            }
        }
        sx = orvix_randomizer_get_float_range(r, 0.2f, 3.0f);
        sy = orvix_randomizer_get_float_range(r, 0.2f, 3.0f);
        // Always negative, so world mirrors one axis and has a negative determinant. No factor is
        // closer to zero than 0.2, so it can still be inverted.
        sz = orvix_randomizer_get_float_range(r, -3.0f, -0.2f);
        orvix_matrix_scaling_xyz(&world, sx, sy, sz);
        rotation = random_rotation(r);
        orvix_matrix_rotate_quaternion(&world, &rotation);
        translation = random_vector3(r, 50.0f);
        orvix_matrix_translate(&world, &translation);
        orvix_matrix_inverse_affine(&m, &world);
        ADD_RECORD(h, m);
        orvix_matrix_inverse_transpose(&m, &world);
        ADD_RECORD(h, m);
        w = orvix_randomizer_get_float_range(r, -1.0f, 2.0f);
        orvix_matrix_add(&m, &world, &view);
        ADD_RECORD(h, m);
        orvix_matrix_subtract(&m, &world, &view);
        ADD_RECORD(h, m);
        orvix_matrix_multiply_scalar(&m, &world, w);
        ADD_RECORD(h, m);
        // Builds world * w + view * (1 - w) + projections[0] * 0.25 step by step, with a and b as
        // scratch. The order of the sums matters, because another grouping could round
        // differently. w may lie outside 0 to 1.
        orvix_matrix_multiply_scalar(&a, &world, w);
        orvix_matrix_multiply_scalar(&b, &view, 1.0f - w);
        orvix_matrix_add(&a, &a, &b);
        orvix_matrix_multiply_scalar(&b, &projections[0], 0.25f);
        orvix_matrix_add(&m, &a, &b);
        ADD_RECORD(h, m);
        // Reaches just past half a turn (about 3.1416), so some angles come back in an equivalent
        // form and not as they were given.
        angles = random_vector3(r, 3.2f);
        unique = 0;
        orvix_matrix_rotation_euler_angles(&m, &angles, o);
        orvix_matrix_to_euler_angles_accurate(&read, &m, o, &unique);
        ADD_RECORD(h, read);
        add_truth(h, unique);
        // world is scaled and mirrored, so the readback also sees a matrix that is not a pure
        // rotation.
        orvix_matrix_to_euler_angles_accurate(&read, &world, o, &unique);
        ADD_RECORD(h, read);
        add_truth(h, unique);
    }
    for (order = 0; order < 3; ++order) {
        const OrvixRotationOrder o = (OrvixRotationOrder)order;
        // The first two are neighbouring floats, one just above and one just below the true
        // quarter turn. 1.5697 stops about 0.0011 short of it, and the last is the quarter turn in
        // the negative direction.
        const float middles[4] = {1.5707964f, 1.5707963f, 1.5697f, -1.5707964f};
        for (k = 0; k < 4; ++k) {
            const float middle = middles[k];
            // Puts the critical value on the axis that is in the middle of the order: Y for XYZ, Z
            // for YZX, X for ZXY. There the two outer rotations share an axis and can no longer be
            // told apart.
            const OrvixVector3 angles = o == ORVIX_ROTATION_ORDER_XYZ   ? vec3(0.4f, middle, -0.9f)
                                        : o == ORVIX_ROTATION_ORDER_YZX ? vec3(-0.9f, 0.4f, middle)
                                                                        : vec3(middle, -0.9f, 0.4f);
            OrvixMatrix m;
            OrvixVector3 read;
            int unique = 0;
            orvix_matrix_rotation_euler_angles(&m, &angles, o);
            orvix_matrix_to_euler_angles_accurate(&read, &m, o, &unique);
            ADD_RECORD(h, read);
            add_truth(h, unique);
        }
    }
    {
        // An exact quarter turn about Y for the XYZ order: M13 is -1, and M11, M12, M23 and M33,
        // from which the outer angles are normally read, are all zero. Only a combination of the
        // two outer angles remains in the second and third rows.
        const float values[16] = {0, 0, -1, 0, 0.6f, 0.8f, 0, 0, 0.8f, -0.6f, 0, 0, 0, 0, 0, 1};
        const OrvixMatrix singular = matrix16(values);
        OrvixMatrix m;
        OrvixMatrix with_nan;
        OrvixVector3 read;
        orvix_matrix_to_euler_angles_accurate(&read, &singular, ORVIX_ROTATION_ORDER_XYZ, NULL);
        ADD_RECORD(h, read);
        // A zero factor makes the determinant zero, so this inverts a singular matrix, and in
        // place.
        orvix_matrix_scaling_xyz(&m, 1.0f, 0.0f, 1.0f);
        orvix_matrix_inverse_affine(&m, &m);
        ADD_RECORD(h, m);
        orvix_matrix_rotation_y(&with_nan, 0.3f);
        // Set after rotation_y has filled the matrix, which would otherwise overwrite it. Both the
        // affine inverse and the readback then meet the NaN inside the rotation block.
        with_nan.M23 = float_of(0x7FC00000u);
        orvix_matrix_inverse_affine(&m, &with_nan);
        ADD_RECORD(h, m);
        orvix_matrix_to_euler_angles_accurate(&read, &with_nan, ORVIX_ROTATION_ORDER_ZXY, NULL);
        ADD_RECORD(h, read);
    }
    orvix_randomizer_destroy(r);
}

int main(void)
{
    Hasher h;
    int i;
    // This generator serves run_main_loop and then run_functions; the workloads, volumes and
    // projections create their own. A failure here ends the program with status 1 before anything
    // is printed.
    OrvixRandomizer* r = orvix_randomizer_create(2026);
    if (r == NULL) {
        fprintf(stderr, "orvix_randomizer_create failed\n");
        return 1;
    }
    hasher_init(&h);
    // The order of these calls is part of the result. run_functions goes on from the generator
    // state the main loop leaves behind, and run_special_matrices extends the inverse section and
    // the overall hash that the main loop began.
    run_main_loop(&h, r);
    run_special_matrices(&h);
    run_selects(&h);
    run_functions(&h, r);
    run_ranges(&h);
    run_workloads(&h);
    run_volumes(&h);
    run_projections(&h);
    orvix_randomizer_destroy(r);

    // Padded with zeros to sixteen digits, so that equal hashes are also equal as text.
    printf("overall %016" PRIx64 "\n", h.overall);
    for (i = 0; i < SECTION_COUNT; ++i) {
        printf("%s %016" PRIx64 "\n", section_names[i], h.sections[i]);
    }
    return 0;
}

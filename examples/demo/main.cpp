// orvix-demo: renders a small animated scene through the whole pipeline into one SVG.
//
// Boxes placed by SQTTransform records (orientations blended with Quaternion::Slerp
// between keyframes) stand on a ground grid; a camera orbits them (Matrix::LookAtLH,
// Matrix::PerspectiveFovLH); every vertex goes through world x view x projection and
// Vector3::Project to the viewport, and the edges are drawn as depth-shaded strokes. A
// box shows only the edges of the faces that look at the camera (the eye carried into
// the box's own space by Matrix::InverseAffine).
// Each frame also picks a screen point: Vector3::Unproject at depths 0 and 1 gives a
// ray, Plane::Intersects finds where it meets the ground, and the hit is marked.
//
// The output is the same bytes on every run: the library fixes its results to the
// bit, the few sums done here are compiled with the library's floating-point flags,
// and numbers are written with fixed formats in the "C" locale (never set otherwise).
#include "OutputFile.h"
#include "Printable.h"

#include <OrvixMath/OrvixMath.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using OrvixDemo::ErrorText;
using OrvixDemo::OutputFile;
using OrvixDemo::Printable;

constexpr int kExitBadArguments = 2;
constexpr long kMaxFrames = 64;
constexpr long kMaxViewportSide = 4096;

// Camera and projection.
constexpr float kNearZ = 0.5f;
constexpr float kFarZ = 60.0f;
constexpr float kFovYDegrees = 50.0f;
// View-space depths between which the strokes fade from dark and wide to light and thin.
constexpr float kShadeNear = 4.0f;
constexpr float kShadeFar = 24.0f;

struct Options {
    std::string out = "orvix-demo.svg";
    long frames = 4;
    long width = 800;
    long height = 600;
};

// ---------------------------------------------------------------- argument parsing

// Digits only (no sign, space or trailing junk), value in 1 .. maxValue.
bool ParsePositive(const char* begin, const char* end, long maxValue, long* value)
{
    if (begin == end) {
        return false;
    }
    long v = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        v = v * 10 + (*p - '0');
        if (v > maxValue) {
            return false; // stops before any overflow
        }
    }
    if (v < 1) {
        return false;
    }
    *value = v;
    return true;
}

// "WxH" with two positive integers of at most kMaxViewportSide.
bool ParseSize(const char* text, long* width, long* height)
{
    const char* x = std::strchr(text, 'x');
    if (x == nullptr) {
        return false;
    }
    const char* end = text + std::strlen(text);
    return ParsePositive(text, x, kMaxViewportSide, width) && ParsePositive(x + 1, end, kMaxViewportSide, height);
}

void PrintUsage(FILE* stream)
{
    std::fprintf(stream,
                 "Usage: orvix-demo [--out FILE] [--frames N] [--size WxH]\n"
                 "Renders an animated wireframe scene through OrvixMath into an SVG picture.\n"
                 "  --out FILE    picture to write (default orvix-demo.svg; - for standard "
                 "output)\n"
                 "  --frames N    frames of the animation, side by side (1 to %ld, default 4)\n"
                 "  --size WxH    size of one frame's viewport (each side 1 to %ld, default "
                 "800x600)\n"
                 "  --help        show this text\n",
                 kMaxFrames, kMaxViewportSide);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "orvix-demo: %s\n", message.c_str());
    return kExitBadArguments;
}

// Returns -1 to go on, otherwise the exit status.
int ParseArguments(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        std::string name = arg;
        const char* value = nullptr;
        const std::size_t eq = arg.find('=');
        if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = argv[i] + eq + 1;
        }
        if (name != "--out" && name != "--frames" && name != "--size") {
            return Fail("unknown option '" + Printable(argv[i]) + "' (see --help)");
        }
        if (value == nullptr) {
            if (i + 1 >= argc) {
                return Fail("option " + name + " needs a value (see --help)");
            }
            value = argv[++i];
        }
        if (name == "--out") {
            if (*value == '\0') {
                return Fail("--out needs a file name");
            }
            options->out = value;
        } else if (name == "--frames") {
            if (!ParsePositive(value, value + std::strlen(value), kMaxFrames, &options->frames)) {
                return Fail("--frames needs an integer from 1 to " + std::to_string(kMaxFrames) + ", got '" +
                            Printable(value) + "'");
            }
        } else {
            if (!ParseSize(value, &options->width, &options->height)) {
                return Fail("--size needs WxH with each side an integer from 1 to " + std::to_string(kMaxViewportSide) +
                            ", got '" + Printable(value) + "'");
            }
        }
    }
    return -1;
}

// ---------------------------------------------------------------- SVG output

#if defined(__GNUC__) || defined(__clang__)
#  define ORVIX_DEMO_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#  define ORVIX_DEMO_PRINTF(fmt, args)
#endif

// A FILE* that remembers whether any write failed, and why (the errno of the first
// failure).
class Output {
public:
    explicit Output(FILE* file) : file_(file) {}
    ORVIX_DEMO_PRINTF(2, 3) void Write(const char* format, ...)
    {
        std::va_list args;
        va_start(args, format);
        errno = 0;
        if (std::vfprintf(file_, format, args) < 0) {
            Failure();
        }
        va_end(args);
    }
    void Text(const char* text)
    {
        errno = 0;
        if (std::fputs(text, file_) < 0) {
            Failure();
        }
    }
    bool Failed() const { return failed_ || std::ferror(file_) != 0; }
    int Error() const { return error_; }

private:
    void Failure()
    {
        if (!failed_) {
            failed_ = true;
            error_ = errno;
        }
    }

    FILE* file_;
    bool failed_ = false;
    int error_ = 0;
};

// "%.2f" of a float, with a negative zero written as "0.00".
std::string Fixed(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string s = buffer;
    if (s == "-0.00") {
        s = "0.00";
    }
    return s;
}

struct Color {
    float R, G, B;
};

// The colour faded towards the paper colour by amount (0 keeps it, 1 gives the paper).
std::string Shade(const Color& color, float amount)
{
    const Color paper{250.0f, 250.0f, 247.0f};
    const auto channel = [amount](float from, float to) {
        const float v = Math::Lerp(from, to, amount) + 0.5f;
        return static_cast<int>(v);
    };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(color.R, paper.R), channel(color.G, paper.G),
                  channel(color.B, paper.B));
    return buffer;
}

// ---------------------------------------------------------------- scene

struct Segment {
    Vector3 A, B; // object space
};

struct Box {
    const char* Name;
    Color Stroke;
    Vector3 Scale;
    Vector3 Translation;
    std::vector<Quaternion> Keys; // orientation keyframes, evenly spaced over the animation
};

// The edges of the unit cube that a viewer at eyeLocal (in the cube's own space) sees: an
// edge is drawn when one of the two faces it bounds faces the viewer. Face (axis, side)
// is the plane x_axis = side * 0.5 with the outward normal along side * axis; it faces the
// viewer when the eye lies beyond it. For a convex solid those edges are exactly the
// visible ones: the back faces are culled, the outline and the front faces stay.
std::vector<Segment> VisibleCubeEdges(const Vector3& eyeLocal)
{
    const float eye[3] = {eyeLocal.X, eyeLocal.Y, eyeLocal.Z};
    const auto faces = [&eye](int axis, bool positive) { return positive ? eye[axis] > 0.5f : eye[axis] < -0.5f; };
    const float h = 0.5f;
    const auto corner = [h](int i) {
        return Vector3((i & 1) != 0 ? h : -h, (i & 2) != 0 ? h : -h, (i & 4) != 0 ? h : -h);
    };
    std::vector<Segment> edges;
    for (int i = 0; i < 8; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const int bit = 1 << axis;
            if ((i & bit) != 0) {
                continue;
            }
            // The edge along axis from corner i bounds one face of each other axis, on
            // the side of corner i.
            bool seen = false;
            for (int other = 0; other < 3; ++other) {
                if (other != axis && faces(other, (i & (1 << other)) != 0)) {
                    seen = true;
                }
            }
            if (seen) {
                edges.push_back({corner(i), corner(i | bit)});
            }
        }
    }
    return edges;
}

// The ground grid on y = 0: lines every unit from -10 to 10 in X and Z. It reaches
// behind the orbiting camera, so some of its lines cross the near plane.
std::vector<Segment> GridLines()
{
    std::vector<Segment> lines;
    for (int i = -10; i <= 10; ++i) {
        const float c = static_cast<float>(i);
        lines.push_back({Vector3(c, 0.0f, -10.0f), Vector3(c, 0.0f, 10.0f)});
        lines.push_back({Vector3(-10.0f, 0.0f, c), Vector3(10.0f, 0.0f, c)});
    }
    return lines;
}

std::vector<Box> SceneBoxes()
{
    const float deg = Math::PI / 180.0f;
    const Vector3 diagonal = Vector3::Normalize(1.0f, 1.0f, 0.0f);
    return {
        {"tower",
         {31.0f, 94.0f, 176.0f},
         Vector3(1.2f, 3.0f, 1.2f),
         Vector3(-3.0f, 1.5f, 1.5f),
         {Quaternion::Identity, Quaternion::RotationAxis(Vector3::UnitY, 60.0f * deg),
          Quaternion::RotationAxis(Vector3::UnitY, 150.0f * deg)}},
        {"slab",
         {200.0f, 90.0f, 30.0f},
         Vector3(2.6f, 0.8f, 1.6f),
         Vector3(2.2f, 0.4f, -1.8f),
         {Quaternion::RotationAxis(Vector3::UnitY, 20.0f * deg), Quaternion::RotationAxis(Vector3::UnitY, -40.0f * deg),
          Quaternion::RotationAxis(Vector3::UnitY, 20.0f * deg)}},
        {"tumbler",
         {40.0f, 150.0f, 80.0f},
         Vector3(1.3f, 1.3f, 1.3f),
         Vector3(1.0f, 2.4f, 3.2f),
         {Quaternion::Identity, Quaternion::RotationAxis(diagonal, 120.0f * deg),
          Quaternion::RotationYawPitchRoll(90.0f * deg, 45.0f * deg, 30.0f * deg)}},
    };
}

// The orientation at time t in [0, 1]: Slerp between the two keyframes around t.
Quaternion SampleKeys(const std::vector<Quaternion>& keys, float t)
{
    const int segments = static_cast<int>(keys.size()) - 1;
    const float position = t * static_cast<float>(segments);
    const int index = std::min(static_cast<int>(position), segments - 1);
    const float amount = position - static_cast<float>(index);
    const std::size_t i = static_cast<std::size_t>(index);
    // Slerp does not normalise; the rotation matrix expects a unit quaternion.
    return Quaternion::Normalize(Quaternion::Slerp(keys[i], keys[i + 1], amount));
}

// One stroke of the picture, in picture coordinates.
struct Stroke {
    float Depth; // view-space depth of the midpoint, for back-to-front order and shading
    Vector3 P, Q;
    Color Base;
    float Width;
};

struct Viewport {
    float X, Y, Width, Height;
};

struct Camera {
    Vector3 Eye;
    Matrix View;
    Matrix Projection;
};

// Carries the segments of one object through world x view x projection to the viewport.
// Edges are clipped in view space against the near plane: an edge wholly behind it is
// dropped, one that crosses it is cut where its view depth reaches nearZ (a straight
// cut in object space, since world x view is affine), so no vertex with w <= 0 is ever
// divided by w.
void AddObject(const std::vector<Segment>& segments, const Matrix& world, const Camera& camera, const Viewport& vp,
               const Color& color, float width, std::vector<Stroke>* strokes)
{
    const Matrix worldView = Matrix::Multiply(world, camera.View);
    const Matrix worldViewProj = Matrix::Multiply(worldView, camera.Projection);
    for (const Segment& s : segments) {
        Vector3 a = s.A;
        Vector3 b = s.B;
        const float za = Vector3::TransformCoord(a, worldView).Z;
        const float zb = Vector3::TransformCoord(b, worldView).Z;
        if (za < kNearZ && zb < kNearZ) {
            continue;
        }
        if (za < kNearZ) {
            a = Vector3::Lerp(a, b, (kNearZ - za) / (zb - za));
        } else if (zb < kNearZ) {
            b = Vector3::Lerp(b, a, (kNearZ - zb) / (za - zb));
        }
        const Vector3 mid = Vector3::Lerp(a, b, 0.5f);
        Stroke stroke;
        stroke.Depth = Vector3::TransformCoord(mid, worldView).Z;
        stroke.P = Vector3::Project(a, worldViewProj, vp.X, vp.Y, vp.Width, vp.Height, 0.0f, 1.0f);
        stroke.Q = Vector3::Project(b, worldViewProj, vp.X, vp.Y, vp.Width, vp.Height, 0.0f, 1.0f);
        stroke.Base = color;
        stroke.Width = width;
        if (stroke.P.IsNaNOrInf() || stroke.Q.IsNaNOrInf() || Math::IsNaNOrInf(stroke.Depth)) {
            continue;
        }
        strokes->push_back(stroke);
    }
}

struct Pick {
    Vector3 Screen; // the picked point, picture coordinates
    Vector3 Pixel;  // the same point in its frame's own pixels (origin at the frame's corner)
    bool Hit;
    Vector3 Ground;      // where the ray meets the ground
    Vector3 Reprojected; // the hit carried back to the screen
};

// Takes a screen point back into a ray and intersects it with the ground plane.
Pick PickGround(const Vector3& screen, const Camera& camera, const Viewport& vp, const Plane& ground)
{
    const Matrix viewProj = Matrix::Multiply(camera.View, camera.Projection);
    Pick pick{screen, Vector3(screen.X - vp.X, screen.Y - vp.Y, 0.0f), false, Vector3::Zero, Vector3::Zero};
    const Vector3 onNear =
        Vector3::Unproject(Vector3(screen.X, screen.Y, 0.0f), viewProj, vp.X, vp.Y, vp.Width, vp.Height, 0.0f, 1.0f);
    const Vector3 onFar =
        Vector3::Unproject(Vector3(screen.X, screen.Y, 1.0f), viewProj, vp.X, vp.Y, vp.Width, vp.Height, 0.0f, 1.0f);
    Vector3 hit;
    // Intersects works on the whole line: accept only a hit between the near and the far
    // plane, i.e. when the ray goes down through the ground in front of the camera.
    const bool crosses = Plane::DotCoord(ground, onNear) > 0.0f && Plane::DotCoord(ground, onFar) <= 0.0f;
    if (crosses && ground.Intersects(onNear, onFar, &hit) && !hit.IsNaNOrInf()) {
        pick.Hit = true;
        pick.Ground = hit;
        pick.Reprojected = Vector3::Project(hit, viewProj, vp.X, vp.Y, vp.Width, vp.Height, 0.0f, 1.0f);
    }
    return pick;
}

void WriteStroke(Output& out, const Stroke& s)
{
    const float fade = Math::Clamp01((s.Depth - kShadeNear) / (kShadeFar - kShadeNear));
    const float width = Math::Lerp(s.Width, s.Width * 0.4f, fade);
    out.Write("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\" stroke=\"%s\" stroke-width=\"%s\"/>\n",
              Fixed(s.P.X).c_str(), Fixed(s.P.Y).c_str(), Fixed(s.Q.X).c_str(), Fixed(s.Q.Y).c_str(),
              Shade(s.Base, fade * 0.8f).c_str(), Fixed(width).c_str());
}

struct FrameSummary {
    float T;
    float CameraDegrees;
    Pick Picked;
};

FrameSummary RenderFrame(Output& out, int frame, int frames, const Viewport& vp)
{
    const float t = frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames - 1) : 0.0f;

    // Camera on a circle of radius 9 at height 5, a quarter turn over the animation.
    const float cameraDegrees = Math::Lerp(-30.0f, 60.0f, t);
    const Quaternion orbit = Quaternion::RotationAxis(Vector3::UnitY, Math::ToRadians(cameraDegrees));
    Camera camera;
    camera.Eye = Vector3::Transform(Vector3(0.0f, 5.0f, -9.0f), orbit);
    camera.View = Matrix::LookAtLH(camera.Eye, Vector3(0.0f, 0.8f, 0.0f), Vector3::UnitY);
    camera.Projection = Matrix::PerspectiveFovLH(Math::ToRadians(kFovYDegrees), vp.Width / vp.Height, kNearZ, kFarZ);

    std::vector<Stroke> strokes;
    AddObject(GridLines(), Matrix::Identity, camera, vp, {70.0f, 78.0f, 90.0f}, 1.6f, &strokes);
    for (const Box& box : SceneBoxes()) {
        const SQTTransform placement(box.Scale, SampleKeys(box.Keys, t), box.Translation);
        const Matrix world(placement);
        // Back faces culled: the eye in the box's own space decides which faces it sees.
        const Vector3 eyeLocal = Vector3::TransformCoord(camera.Eye, Matrix::InverseAffine(world));
        AddObject(VisibleCubeEdges(eyeLocal), world, camera, vp, box.Stroke, 3.2f, &strokes);
    }

    // Picking: a fixed screen point in the lower left of the frame, open ground in
    // every frame of the default animation.
    const Plane ground(Vector3::Zero, Vector3::UnitY);
    const Vector3 screen(vp.X + vp.Width * 0.2f, vp.Y + vp.Height * 0.84f, 0.0f);
    const Pick pick = PickGround(screen, camera, vp, ground);
    if (pick.Hit) {
        // A small cross on the ground at the hit, drawn through the same pipeline.
        const float r = 0.35f;
        const Vector3 g = pick.Ground;
        const std::vector<Segment> cross = {{Vector3(g.X - r, 0.0f, g.Z), Vector3(g.X + r, 0.0f, g.Z)},
                                            {Vector3(g.X, 0.0f, g.Z - r), Vector3(g.X, 0.0f, g.Z + r)}};
        AddObject(cross, Matrix::Identity, camera, vp, {210.0f, 30.0f, 40.0f}, 3.0f, &strokes);
    }

    // Far strokes first, so the near ones are drawn over them.
    std::stable_sort(strokes.begin(), strokes.end(),
                     [](const Stroke& a, const Stroke& b) { return a.Depth > b.Depth; });

    out.Write("<g clip-path=\"url(#frame%d)\">\n", frame);
    out.Write("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"#fafaf7\"/>\n", Fixed(vp.X).c_str(),
              Fixed(vp.Y).c_str(), Fixed(vp.Width).c_str(), Fixed(vp.Height).c_str());
    out.Text("<g stroke-linecap=\"round\">\n");
    for (const Stroke& s : strokes) {
        WriteStroke(out, s);
    }
    out.Text("</g>\n");

    // The picked screen point and, when the ray met the ground, the hit carried back.
    const std::string sx = Fixed(pick.Screen.X);
    const std::string sy = Fixed(pick.Screen.Y);
    out.Write("<g fill=\"none\" stroke=\"#d21e28\" stroke-width=\"1.5\">\n"
              "<circle cx=\"%s\" cy=\"%s\" r=\"9\"/>\n",
              sx.c_str(), sy.c_str());
    if (pick.Hit) {
        const std::string px = Fixed(pick.Reprojected.X);
        const std::string py = Fixed(pick.Reprojected.Y);
        out.Write("<circle cx=\"%s\" cy=\"%s\" r=\"2.5\" fill=\"#d21e28\"/>\n", px.c_str(), py.c_str());
    }
    out.Text("</g>\n");
    // The captions sit on bands of paper at the top and bottom of the frame, over the
    // grid, so no line runs through their text.
    const float band = 32.0f;
    out.Write("<g fill=\"#fafaf7\" fill-opacity=\"0.94\" stroke=\"#d8d8d0\">\n"
              "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"/>\n"
              "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"/>\n</g>\n",
              Fixed(vp.X).c_str(), Fixed(vp.Y - 1.0f).c_str(), Fixed(vp.Width).c_str(), Fixed(band + 1.0f).c_str(),
              Fixed(vp.X).c_str(), Fixed(vp.Y + vp.Height - band).c_str(), Fixed(vp.Width).c_str(),
              Fixed(band + 1.0f).c_str());
    const std::string labelX = Fixed(vp.X + 12.0f);
    const std::string pixelX = Fixed(pick.Pixel.X);
    const std::string pixelY = Fixed(pick.Pixel.Y);
    out.Write("<text x=\"%s\" y=\"%s\" font-family=\"monospace\" font-size=\"14\" "
              "fill=\"#333333\">frame %d/%d  t=%s  camera yaw %s deg</text>\n",
              labelX.c_str(), Fixed(vp.Y + 21.0f).c_str(), frame + 1, frames, Fixed(t).c_str(),
              Fixed(cameraDegrees).c_str());
    if (pick.Hit) {
        out.Write("<text x=\"%s\" y=\"%s\" font-family=\"monospace\" font-size=\"14\" "
                  "fill=\"#d21e28\">pixel (%s, %s) of this frame picks ground (%s, %s, %s)</text>\n",
                  labelX.c_str(), Fixed(vp.Y + vp.Height - 11.0f).c_str(), pixelX.c_str(), pixelY.c_str(),
                  Fixed(pick.Ground.X).c_str(), Fixed(pick.Ground.Y).c_str(), Fixed(pick.Ground.Z).c_str());
    } else {
        out.Write("<text x=\"%s\" y=\"%s\" font-family=\"monospace\" font-size=\"14\" "
                  "fill=\"#d21e28\">pixel (%s, %s) of this frame misses the ground</text>\n",
                  labelX.c_str(), Fixed(vp.Y + vp.Height - 11.0f).c_str(), pixelX.c_str(), pixelY.c_str());
    }
    out.Write("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"none\" "
              "stroke=\"#999999\"/>\n",
              Fixed(vp.X + 0.5f).c_str(), Fixed(vp.Y + 0.5f).c_str(), Fixed(vp.Width - 1.0f).c_str(),
              Fixed(vp.Height - 1.0f).c_str());
    out.Text("</g>\n");
    return {t, cameraDegrees, pick};
}

// Writes the whole picture; false when a write failed, with its errno in *error.
bool WritePicture(FILE* file, const Options& options, std::vector<FrameSummary>* summaries, int* error)
{
    Output out(file);
    const int frames = static_cast<int>(options.frames);
    int columns = 1;
    while (columns * columns < frames) {
        ++columns;
    }
    const int rows = (frames + columns - 1) / columns;
    const long totalWidth = options.width * columns;
    const long totalHeight = options.height * rows;

    out.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%ld\" height=\"%ld\" "
              "viewBox=\"0 0 %ld %ld\">\n",
              totalWidth, totalHeight, totalWidth, totalHeight);
    out.Text("<title>OrvixMath demo: boxes on a grid, seen by an orbiting camera</title>\n");
    out.Write("<rect width=\"%ld\" height=\"%ld\" fill=\"#ffffff\"/>\n", totalWidth, totalHeight);
    out.Text("<defs>\n");
    for (int f = 0; f < frames; ++f) {
        out.Write("<clipPath id=\"frame%d\"><rect x=\"%ld\" y=\"%ld\" width=\"%ld\" "
                  "height=\"%ld\"/></clipPath>\n",
                  f, options.width * (f % columns), options.height * (f / columns), options.width, options.height);
    }
    out.Text("</defs>\n");
    for (int f = 0; f < frames; ++f) {
        const Viewport vp{static_cast<float>(options.width * (f % columns)),
                          static_cast<float>(options.height * (f / columns)), static_cast<float>(options.width),
                          static_cast<float>(options.height)};
        summaries->push_back(RenderFrame(out, f, frames, vp));
    }
    out.Text("</svg>\n");
    *error = out.Error();
    return !out.Failed();
}

// The report is output like the picture: a write or close that fails (a full disk, a
// closed pipe) is an error. Standard output is closed here, so that its last flush and
// close are checked too, whether it carried the report or the picture.
int FinishReport(FILE* report)
{
    errno = 0;
    if (std::fflush(report) != 0 || std::ferror(report) != 0) {
        return Fail("cannot write the report: " + ErrorText(errno));
    }
    errno = 0;
    if (std::fclose(stdout) != 0) {
        const std::string what = report == stdout ? "the report" : "the picture to standard output";
        return Fail("cannot write " + what + ": " + ErrorText(errno));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    const int status = ParseArguments(argc, argv, &options);
    if (status >= 0) {
        return status;
    }

    OutputFile picture;
    std::string reason;
    if (!picture.Open(options.out, &reason)) {
        return Fail("cannot write '" + Printable(options.out.c_str()) + "': " + reason);
    }
    std::vector<FrameSummary> summaries;
    int writeError = 0;
    if (!WritePicture(picture.Stream(), options, &summaries, &writeError)) {
        picture.Abandon();
        return Fail("cannot write '" + Printable(options.out.c_str()) + "': " + ErrorText(writeError));
    }
    if (!picture.Commit(&reason)) {
        return Fail("cannot write '" + Printable(options.out.c_str()) + "': " + reason);
    }

    // The report goes to standard error when the picture took standard output.
    FILE* report = picture.SharesStandardOutput() ? stderr : stdout;
    std::fprintf(report, "orvix-demo: %ld frame(s) of %ldx%ld, world x view x projection per box\n", options.frames,
                 options.width, options.height);
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        const FrameSummary& s = summaries[i];
        if (s.Picked.Hit) {
            std::fprintf(report, "  frame %zu: t=%s, pixel (%s, %s) picks ground point (%s, %s, %s)\n", i + 1,
                         Fixed(s.T).c_str(), Fixed(s.Picked.Pixel.X).c_str(), Fixed(s.Picked.Pixel.Y).c_str(),
                         Fixed(s.Picked.Ground.X).c_str(), Fixed(s.Picked.Ground.Y).c_str(),
                         Fixed(s.Picked.Ground.Z).c_str());
        } else {
            std::fprintf(report, "  frame %zu: t=%s, pixel (%s, %s) misses the ground\n", i + 1, Fixed(s.T).c_str(),
                         Fixed(s.Picked.Pixel.X).c_str(), Fixed(s.Picked.Pixel.Y).c_str());
        }
    }
    if (picture.ToStandardOutput()) {
        std::fprintf(report, "wrote the picture to standard output\n");
    } else {
        std::error_code ignored;
        const std::filesystem::path target(options.out);
        const std::filesystem::path shown = std::filesystem::absolute(target, ignored);
        std::fprintf(report, "wrote %s\n", Printable((ignored ? target : shown).string().c_str()).c_str());
    }
    return FinishReport(report);
}

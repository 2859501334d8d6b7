/*
 * Measures how far apart two sRGB colours look. A colour goes from 8-bit components to linear
 * light, then to XYZ scaled to the D65 white, then to CIELAB, and two CIELAB colours go through
 * the CIEDE2000 formula; the Rgb overload of ciede2000 chains both halves. No state is held
 * between calls.
 */
#include "model/colour_difference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace weftora {

namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

double degrees(double radians) {
    return radians * 180.0 / kPi;
}

// Hue angle in degrees, 0 to 360; a neutral colour has hue 0.
double hueAngle(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 gives -180 to 180, so a negative angle is moved up one turn: -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

double labF(double t) {
    constexpr double d = 6.0 / 29.0;
    // Near 0 a straight line replaces the cube root, whose slope would grow without limit; the two
    // meet at d cubed, where both give 6/29.
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

} // namespace

double linearOf(int component) {
    const double c = std::clamp(component, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int componentOf(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

Lab labOf(Rgb colour) {
    const double r = linearOf(colour.r), g = linearOf(colour.g), b = linearOf(colour.b);
    // sRGB primaries to XYZ, relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double pow25to7 = 6103515625.0; // 25^7
    // g stretches the a axis for weak colours: close to 0.5 near grey, close to 0 for vivid ones.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double h1 = hueAngle(first.b, a1), h2 = hueAngle(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    // A neutral colour has no real hue, so with one on either side dh stays 0.
    if (cp1 * cp2 != 0) {
        // The short way round the circle: from 350 to 10 gives -340, which becomes 20.
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (first.L + second.L) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    // The mean hue lies on the short arc too: 350 and 10 give 0, not 180. Beside a neutral colour
    // the plain sum stands, which is the other colour's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else if (h1 + h2 < 360)
            hMean = (h1 + h2 + 360) / 2;
        else
            hMean = (h1 + h2 - 360) / 2;
    }

    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + pow25to7));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    // Couples chroma and hue differences, mainly for blues, as dTheta peaks at hue 275.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double ciede2000(Rgb first, Rgb second) {
    return ciede2000(labOf(first), labOf(second));
}

} // namespace weftora

/*
 * Computes easing curves as stateless functions of the elapsed fraction. The in-out forms split
 * the time at the middle and join two half-height pieces there, and many of the out forms shift t
 * by one so that the curve comes to rest at 1. The back curves share three helpers that take the
 * overshoot as an argument, called with a fixed value or through closures. byName finds the plain
 * functions by their text name.
 */
#include "rt/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace rt::ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

double backInS(double t, double s) { return t * t * ((s + 1) * t - s); }
double backOutS(double t, double s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
// The overshoot is scaled up by 1.525 for the two half-size pieces. They meet whatever s is: at
// the middle the second piece has t = -1, so the s terms cancel and the result is 0.5.
double backInOutS(double t, double s) {
    s *= 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
}  // namespace

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }
double quadOut(double t) { return -t * (t - 2); }
double quadInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}

double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) {
    t -= 1;
    return t * t * t + 1;
}
double cubicInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}

double quartIn(double t) { return t * t * t * t; }
double quartOut(double t) {
    t -= 1;
    return -(t * t * t * t - 1);
}
double quartInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t;
    t -= 2;
    return -0.5 * (t * t * t * t - 2);
}

double quintIn(double t) { return t * t * t * t * t; }
double quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double quintInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
}

// The cosine of the rounded kPi / 2 is not exactly zero, so the end is returned as a literal 1.
double sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return -0.5 * (std::cos(kPi * t) - 1); }

// The power never reaches zero: at t = 0 it would still be 2^-10, about 0.001. The test makes the
// curve start at exactly 0; expoOut does the same at its end.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}

// Rounding or a t slightly outside the range could make 1 - t * t negative, and the root would
// then be NaN; the lower bound of 0 prevents that.
double circIn(double t) { return -(std::sqrt(std::max(0.0, 1 - t * t)) - 1); }
double circOut(double t) {
    t -= 1;
    return std::sqrt(std::max(0.0, 1 - t * t));
}
double circInOut(double t) {
    t *= 2;
    if (t < 1) return -0.5 * (std::sqrt(std::max(0.0, 1 - t * t)) - 1);
    t -= 2;
    return 0.5 * (std::sqrt(std::max(0.0, 1 - t * t)) + 1);
}

double backIn(double t) { return backInS(t, kBack); }
double backOut(double t) { return backOutS(t, kBack); }
double backInOut(double t) { return backInOutS(t, kBack); }

// The closure holds its own copy of s, so it can outlive this call.
Easing backInWith(double s) {
    return [s](double t) { return backInS(t, s); };
}
Easing backOutWith(double s) {
    return [s](double t) { return backOutS(t, s); };
}
Easing backInOutWith(double s) {
    return [s](double t) { return backInOutS(t, s); };
}

// A sine of period p under an exponential envelope. The shift s is a quarter period, so at the end
// the sine is at a peak and the formula meets 1; the early returns make both ends exact.
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.3, s = p / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
// The period is 1.5 times longer here. At t = 0.5 the sine is -1 and both branches give 0.5, so
// the halves join.
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.3 * 1.5, s = p / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5 * (std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5 + 1;
}

// Four parabolas with the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1
// / 2.75; the next dips to 0.75 at 1.5 / 2.75 and is back at 1 by 2 / 2.75. The last two dip to
// 0.9375 and 0.984375.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) {
    if (t < 0.5) return bounceIn(t * 2) * 0.5;
    return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

// The match is exact and case-sensitive. A tween given the empty result as its ease falls back to
// quadOut, so test the result if a wrong name must be noticed.
Easing byName(std::string_view name) {
    static const std::pair<const char*, double (*)(double)> table[] = {
        {"linear", linear},           {"quadIn", quadIn},
        {"quadOut", quadOut},         {"quadInOut", quadInOut},
        {"cubicIn", cubicIn},         {"cubicOut", cubicOut},
        {"cubicInOut", cubicInOut},   {"quartIn", quartIn},
        {"quartOut", quartOut},       {"quartInOut", quartInOut},
        {"quintIn", quintIn},         {"quintOut", quintOut},
        {"quintInOut", quintInOut},   {"sineIn", sineIn},
        {"sineOut", sineOut},         {"sineInOut", sineInOut},
        {"expoIn", expoIn},           {"expoOut", expoOut},
        {"expoInOut", expoInOut},     {"circIn", circIn},
        {"circOut", circOut},         {"circInOut", circInOut},
        {"backIn", backIn},           {"backOut", backOut},
        {"backInOut", backInOut},     {"elasticIn", elasticIn},
        {"elasticOut", elasticOut},   {"elasticInOut", elasticInOut},
        {"bounceIn", bounceIn},       {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut},
    };
    for (auto& [n, fn] : table)
        if (name == n) return fn;
    return {};
}

}  // namespace rt::ease

#pragma once
// Easing curves: each maps the elapsed fraction of a tween (0..1) to the
// fraction of the change applied. Every curve gives 0 at 0 and 1 at 1; back
// and elastic curves leave the 0..1 range in between.
//
// The set is Robert Penner's classic one, written on the normalised form.
#include <functional>
#include <string_view>

namespace rt {

using Easing = std::function<double(double)>;

namespace ease {

double linear(double t);

double quadIn(double t);
double quadOut(double t);  // the tween engine's default
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
double backIn(double t);  // overshoot 1.70158
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);  // amplitude 1, period 0.3
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// Back curves with another overshoot.
Easing backInWith(double overshoot);
Easing backOutWith(double overshoot);
Easing backInOutWith(double overshoot);

// The curve of that name ("quadOut", "backIn", "linear", ...); an unknown
// name gives an empty function.
Easing byName(std::string_view name);

}  // namespace ease
}  // namespace rt

/*
 * Holds the easing curves and a table that finds them by name. The table is built on the first
 * lookup from a linear entry and four families, each giving an in, an out and two combined forms.
 * It is not changed afterwards, so references returned by get stay valid and a tween can keep a
 * pointer to its function.
 */
#include "platform/animation/Transitions.hpp"

#include <cmath>
#include <map>
#include <numbers>

namespace quintavo::platform {

namespace {

constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double linear(double r) { return r; }
double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
    const double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}
// Dips below 0 before it rises: at r = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
// easeOutBack mirrors it and passes 1 by as much, so callers must accept progress outside [0, 1].
double easeInBack(double r) { return r * r * ((BACK_OVERSHOOT + 1.0) * r - BACK_OVERSHOOT); }
double easeOutBack(double r) {
    const double inv = r - 1.0;
    return inv * inv * ((BACK_OVERSHOOT + 1.0) * inv + BACK_OVERSHOOT) + 1.0;
}
double easeInElastic(double r) {
    // The ends are returned as they are, since the formula misses 0 at the start by about -0.0005.
    if (r == 0.0 || r == 1.0) return r;
    const double shift = ELASTIC_PERIOD / 4.0;
    const double inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) * std::sin((inv - shift) * 2.0 * std::numbers::pi / ELASTIC_PERIOD);
}
double easeOutElastic(double r) {
    // Here the formula would end at about 1.0005 instead of 1.
    if (r == 0.0 || r == 1.0) return r;
    const double shift = ELASTIC_PERIOD / 4.0;
    return std::pow(2.0, -10.0 * r) * std::sin((r - shift) * 2.0 * std::numbers::pi / ELASTIC_PERIOD) + 1.0;
}
double easeOutBounce(double r) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Four parabolas of the same steepness. As s equals p * p, each one reaches 1 where it meets
    // the next, so the curve has no jumps.
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        // Centres the arc on its lowest point: r = 0.5 becomes about -0.045, and the result is
        // 0.015625 + 0.75 = 0.765625.
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) { return 1.0 - easeOutBounce(1.0 - r); }

using Ease = double (*)(double);

// First half with one function, second half with the other, each squeezed into its half.
Transitions::Function combined(Ease first, Ease second) {
    return [first, second](double r) {
        // With easeIn and easeOut, r = 0.25 gives 0.5 * 0.125 = 0.0625 and r = 0.75 gives 0.5 *
        // 0.875 + 0.5 = 0.9375.
        return r < 0.5 ? 0.5 * first(r * 2.0) : 0.5 * second((r - 0.5) * 2.0) + 0.5;
    };
}

const std::map<std::string, Transitions::Function, std::less<>>& table() {
    static const std::map<std::string, Transitions::Function, std::less<>> functions = [] {
        std::map<std::string, Transitions::Function, std::less<>> t;
        t[Transitions::LINEAR] = linear;
        const struct {
            const char* suffix;
            Ease in;
            Ease out;
        } families[] = {
            {"", easeIn, easeOut},
            {"Back", easeInBack, easeOutBack},
            {"Elastic", easeInElastic, easeOutElastic},
            {"Bounce", easeInBounce, easeOutBounce},
        };
        for (const auto& family : families) {
            const std::string suffix = family.suffix;
            t["easeIn" + suffix] = family.in;
            t["easeOut" + suffix] = family.out;
            t["easeInOut" + suffix] = combined(family.in, family.out);
            t["easeOutIn" + suffix] = combined(family.out, family.in);
        }
        return t;
    }();
    return functions;
}

}  // namespace

bool Transitions::has(std::string_view name) { return table().contains(name); }

const Transitions::Function& Transitions::get(std::string_view name) {
    auto found = table().find(name);
    return found != table().end() ? found->second : table().find(LINEAR)->second;
}

// May return the argument itself, so the result must be copied if it is to outlive the name passed
// in.
const std::string& Transitions::resolve(const std::string& name) { return has(name) ? name : LINEAR; }

}  // namespace quintavo::platform

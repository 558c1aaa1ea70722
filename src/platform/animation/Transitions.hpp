#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quintavo::platform {

// The easing functions of tweens, by name: "linear", and "easeIn", "easeOut", "easeInOut",
// "easeOutIn" (cubic), each also with the suffix "Back", "Elastic" and "Bounce" ("easeOutBack",
// "easeInOutElastic", ...). A function maps the time ratio in [0, 1] to the progress; every one
// gives 0 at 0 and 1 at 1.
class Transitions final {
public:
    using Function = std::function<double(double ratio)>;

    inline static const std::string LINEAR = "linear";

    Transitions() = delete;

    static bool has(std::string_view name);
    // The function of that name; an unknown name gives "linear".
    static const Function& get(std::string_view name);
    // The name as it runs: the name itself when known, else "linear".
    static const std::string& resolve(const std::string& name);
};

}  // namespace quintavo::platform

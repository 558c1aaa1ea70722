#pragma once

#include <string>

namespace quintavo {

// A button controller of a screen; screens tell their buttons apart by name (the clip's name).
class IButton {
public:
    virtual ~IButton() = default;
    virtual const std::string& name() const = 0;
};

}  // namespace quintavo

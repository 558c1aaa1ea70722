#pragma once

#include <optional>
#include <string>

namespace quintavo {

// A holder of a screen id.
class IMenusData {
public:
    virtual ~IMenusData() = default;
    virtual const std::optional<std::string>& currentMenuID() const = 0;
    virtual void setCurrentMenuID(std::optional<std::string> id) = 0;
    // Back to no id.
    virtual void reset() = 0;
};

}  // namespace quintavo

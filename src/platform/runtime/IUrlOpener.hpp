#pragma once

#include <string>

namespace quintavo::platform {

// Opens a page address in the browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed to the browser.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace quintavo::platform

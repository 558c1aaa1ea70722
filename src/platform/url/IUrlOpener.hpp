#pragma once

#include <string>

namespace quintavo::platform {

// Opens a page address in the browser; true when the address was handed over.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace quintavo::platform

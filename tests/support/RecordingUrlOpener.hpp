#pragma once

#include <string>
#include <vector>

#include "platform/runtime/IUrlOpener.hpp"

namespace quintavo::test {

// Keeps the addresses it is asked to open instead of starting a browser.
class RecordingUrlOpener final : public platform::IUrlOpener {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return result;
    }

    std::vector<std::string> opened;
    bool result = true;  // what openUrl answers
};

}  // namespace quintavo::test

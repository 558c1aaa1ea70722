#pragma once

#include <string>
#include <vector>

#include "platform/url/IUrlOpener.hpp"

namespace quintavo::test {

// Keeps the addresses it is asked to open instead of starting a browser.
class RecordingUrlOpener final : public platform::IUrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }

    std::vector<std::string> opened;
    bool answer = true;
};

}  // namespace quintavo::test

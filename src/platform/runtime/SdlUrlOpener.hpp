#pragma once

#include <functional>

#include "platform/runtime/IUrlOpener.hpp"

namespace quintavo::platform {

// Opens addresses with SDL_OpenURL, but only web addresses: "http://" or "https://" (any case)
// followed by a host, without spaces or control characters. Anything else is refused and written
// to the developer trace output, so no other scheme (file:, javascript:, an app's own) is launched.
class SdlUrlOpener final : public IUrlOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    // The launcher does the opening; SDL_OpenURL unless a test gives another.
    explicit SdlUrlOpener(Launcher launcher = nullptr);

    bool openUrl(const std::string& url) override;

    static bool isWebAddress(const std::string& url);

private:
    Launcher _launcher;
};

}  // namespace quintavo::platform

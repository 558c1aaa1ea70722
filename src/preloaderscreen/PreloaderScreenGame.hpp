#pragma once

#include <memory>

#include "preloaderscreen/IPreloaderScreen.hpp"

namespace quintavo {

class ILogger;
class IResolutionMatcher;
namespace platform {
class ArtDocument;
class Injector;
class NativeView;
}  // namespace platform

// The preloader: the drawing "preloader320x<layout height>" stretched over the screen, shown once
// by the native root while the app starts. It is no view itself; its drawing goes into the native
// container it is shown on, and the layer keeps the drawn picture until something changes.
class PreloaderScreenGame final : public IPreloaderScreen {
public:
    // Takes the resolution matcher and the bundle's drawings from the container.
    explicit PreloaderScreenGame(platform::Injector& injector);

    void show(platform::NativeLayer& container) override;
    // Takes the drawing out of its container and lets everything go.
    void destroy() override;

    // The view that shows the drawing, once shown.
    const std::shared_ptr<platform::NativeView>& view() const { return _view; }

private:
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<IResolutionMatcher> _matcher;
    std::shared_ptr<const platform::ArtDocument> _drawings;
    std::shared_ptr<platform::NativeView> _view;
};

}  // namespace quintavo

#pragma once

#include <string>

#include "interfaces/IDestroyable.hpp"
#include "platform/injector/IViewComponent.hpp"

namespace quintavo {

namespace platform {
class Injector;
class NativeLayer;
}  // namespace platform

// The loading screen of the native display list: a message and, below it, a percentage.
class ILoadingScreen : public IDestroyable, public virtual platform::IViewComponent {
public:
    // Takes what the screen needs from the container (the view processor's injection).
    virtual void inject(platform::Injector& injector) = 0;
    virtual void initialize() = 0;
    // Adds the screen on top of the container's views.
    virtual void showOn(platform::NativeLayer& container) = 0;
    virtual void showMessage(const std::string& text) = 0;
    // In percent; 0 shows no percentage.
    virtual void showLoadingPercentage(double percent) = 0;
};

}  // namespace quintavo

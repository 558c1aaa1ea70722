#pragma once

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

namespace platform {
class NativeLayer;
}

// The picture shown while the app starts, until the GPU renderer runs.
class IPreloaderScreen : public IDestroyable {
public:
    virtual void show(platform::NativeLayer& container) = 0;
};

}  // namespace quintavo

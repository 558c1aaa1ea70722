#pragma once

#include <string>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// One banner advert at a time, by placement (AdvertsTypes).
class IAdverts : public IDestroyable {
public:
    // Hides what is shown and, 0.1 s later, requests a banner of that placement, which appears
    // once it has loaded unless hide() came in between.
    virtual void show(const std::string& type) = 0;
    virtual void hide() = 0;
    // A banner is on screen.
    virtual bool isShowingNow() const = 0;
};

}  // namespace quintavo

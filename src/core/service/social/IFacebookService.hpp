#pragma once

#include <cstdint>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// Sharing the best score on the social network.
class IFacebookService : public IDestroyable {
public:
    virtual bool isSupported() const = 0;
    // Opens a session when there is none, then the share dialog. Called only where supported.
    virtual void shareHighScore(uint32_t score) = 0;
};

}  // namespace quintavo

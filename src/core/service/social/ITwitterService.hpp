#pragma once

#include <cstdint>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// Sharing the best score on the microblogging service.
class ITwitterService : public IDestroyable {
public:
    virtual bool isSupported() const = 0;
    virtual void shareHighScore(uint32_t score) = 0;
};

}  // namespace quintavo

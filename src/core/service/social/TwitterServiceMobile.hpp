#pragma once

#include "core/service/social/ITwitterService.hpp"

namespace quintavo {

// The microblogging service is supported on no device: its share buttons are never shown.
class TwitterServiceMobile final : public ITwitterService {
public:
    bool isSupported() const override { return false; }
    void shareHighScore(uint32_t) override {}
    void destroy() override {}
};

}  // namespace quintavo

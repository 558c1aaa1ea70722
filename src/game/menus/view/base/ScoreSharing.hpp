#pragma once

#include <cmath>
#include <cstdint>

#include "core/model/appdata/IAppData.hpp"
#include "core/service/tracking/IAppTracker.hpp"

namespace quintavo {

// A share tap, on the game-over and the achievements screens alike: the analytics social hit with
// the stored best score first, then that network's share of it.
class ScoreSharing final {
public:
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* TWITTER = "twitter";

    ScoreSharing() = delete;

    template <class SocialService>
    static void share(const char* socialID, IAppData& appData, IAppTracker& tracker, SocialService& service) {
        const double best = appData.playerScore();
        const auto score = std::isfinite(best) && best > 0 ? static_cast<uint32_t>(std::llround(best)) : 0u;
        tracker.shareHighScore(socialID, score);
        service.shareHighScore(score);
    }
};

}  // namespace quintavo

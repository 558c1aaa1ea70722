#pragma once

namespace quintavo {

// The banner placements.
class AdvertsTypes final {
public:
    AdvertsTypes();  // refuses: constants only

    static constexpr const char* IN_GAME = "in game";
    static constexpr const char* GAME_OVER = "game over";
};

}  // namespace quintavo

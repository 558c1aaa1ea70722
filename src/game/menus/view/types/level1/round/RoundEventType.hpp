#pragma once

namespace quintavo {

// The outcomes a wave passes to its owner's callback, and the start the game screen posts to itself.
class RoundEventType final {
public:
    RoundEventType();  // refuses: constants only

    static constexpr const char* START = "RoundEventType__START";
    // The cluster was cleared.
    static constexpr const char* END = "RoundEventType__END";
    // The wave could not be set up.
    static constexpr const char* ERROR = "RoundEventType__ERROR";
    // The game is lost.
    static constexpr const char* WRONG = "RoundEventType__WRONG";
};

}  // namespace quintavo

#pragma once

#include <string>
#include <vector>

namespace quintavo {

// The types of the two events a marble sends from its contacts.
class MissileViewEvent final {
public:
    MissileViewEvent();  // refuses: constants only

    // A wall contact of the player's shot.
    static constexpr const char* HIT_NORMAL_OR_UP_WALL = "MissileViewEvent___HIT_NORMAL_OR_UP_WALL";
    // A contact with a marble of the cluster, which the event carries.
    static constexpr const char* HIT_OTHER_MISSILE = "MissileViewEvent___HIT_OTHER_MISSILE";

    // In the order above.
    static const std::vector<std::string>& getAll();
};

}  // namespace quintavo

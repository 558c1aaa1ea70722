#pragma once

#include <string>
#include <vector>

namespace quintavo {

// The names of the play's collision categories.
class CollisionCategoryName final {
public:
    CollisionCategoryName();  // refuses: constants only

    static constexpr const char* WALL_NORMAL = "normalWall";  // bottom, left and right walls
    static constexpr const char* WALL_UP = "upWall";          // top wall
    static constexpr const char* MISSILE = "missile";         // marbles

    // In registration order.
    static const std::vector<std::string>& getAll();
};

}  // namespace quintavo

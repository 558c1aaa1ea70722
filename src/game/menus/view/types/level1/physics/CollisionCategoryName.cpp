/*
 * Lists the collision category names in one vector, built on the first call and shared by
 * reference; constructing the class throws.
 */
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

CollisionCategoryName::CollisionCategoryName() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

const std::vector<std::string>& CollisionCategoryName::getAll() {
    static const std::vector<std::string> all{WALL_NORMAL, WALL_UP, MISSILE};
    return all;
}

}  // namespace quintavo

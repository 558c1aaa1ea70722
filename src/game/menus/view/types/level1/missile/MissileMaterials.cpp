/*
 * Puts both shared densities back to their constants; elasticity and friction stay as they are in
 * the materials.
 */
#include "game/menus/view/types/level1/missile/MissileMaterials.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

MissileMaterials::MissileMaterials() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void MissileMaterials::init(double /*appScaleXY*/) {
    DEFAULT_MATERIAL.density = DEFAULT_DENSITY;
    HEAVY_MATERIAL.density = HEAVY_DENSITY;
}

}  // namespace quintavo

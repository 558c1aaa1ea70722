/*
 * Makes construction fail with a KelvornError, leaving only the constants usable.
 */
#include "game/menus/view/types/level1/tutorial/TutorialIDs.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

TutorialIDs::TutorialIDs() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo

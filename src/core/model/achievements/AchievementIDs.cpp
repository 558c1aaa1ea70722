/*
 * Compares ids by their text with the ALL table; the constructor only throws.
 */
#include "core/model/achievements/AchievementIDs.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"

namespace quintavo {

AchievementIDs::AchievementIDs() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

bool AchievementIDs::isKnown(std::string_view id) {
    return std::any_of(ALL.begin(), ALL.end(), [id](const char* known) { return id == known; });
}

}  // namespace quintavo

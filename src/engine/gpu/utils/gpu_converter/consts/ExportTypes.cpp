/*
 * Answers questions about type words by comparing them with the constants of the header.
 */
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"

namespace quintavo {

ExportTypes::ExportTypes() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

bool ExportTypes::isKnown(std::string_view type) {
    // The string_view on the left makes this compare characters, not pointers.
    return std::any_of(KNOWN_TYPES.begin(), KNOWN_TYPES.end(), [&](const char* word) { return type == word; });
}

bool ExportTypes::mayHoldExportedNodes(std::string_view type) {
    return type == ANIMATION || type == FILLSIMPLE || type == COMPLEX;
}

}  // namespace quintavo

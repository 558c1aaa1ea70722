/*
 * Formats the stage times as one line of text for reading.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExportStageTimes.hpp"

#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

std::string ExportStageTimes::toString() const {
    std::string text;
    // Each time is rounded to two decimals by itself, so the printed values may not add up exactly
    // to total(). The comma is skipped while the text is empty.
    const auto add = [&text](const char* stage, double ms) {
        if (!text.empty()) text += ", ";
        text += stage;
        text += ' ';
        text += numberToText(MathHelpers::roundToDecimals(ms, 2));
        text += " ms";
    };
    add("walk", walk);
    add("snapshots", snapshots);
    add("packing", packing);
    add("fonts", fonts);
    add("atlases", atlases);
    add("writing", writing);
    return text;
}

}  // namespace quintavo

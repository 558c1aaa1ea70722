#pragma once

#include <array>
#include <string_view>

namespace quintavo {

// The type words of exported art nodes. A word marks a node in the art and names the importer of
// each `child` element of the configuration document.
class ExportTypes final {
public:
    static constexpr const char* IMAGE = "image";
    static constexpr const char* CLIP = "clip";
    static constexpr const char* TEXTFIELD = "textfield";
    static constexpr const char* ANIMATION = "animation";
    static constexpr const char* FILLSIMPLE = "fillsimple";
    static constexpr const char* COMPLEX = "complex";
    static constexpr std::array<const char*, 6> KNOWN_TYPES{IMAGE, CLIP, TEXTFIELD, ANIMATION, FILLSIMPLE, COMPLEX};

    ExportTypes();  // refuses: constants only

    // Exact, case-sensitive comparison with the six words.
    static bool isKnown(std::string_view type);
    // Only containers of these types hold exported nodes of their own.
    static bool mayHoldExportedNodes(std::string_view type);
};

}  // namespace quintavo

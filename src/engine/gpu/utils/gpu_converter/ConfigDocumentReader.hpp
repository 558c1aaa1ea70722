#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentVO.hpp"

namespace quintavo {

// Reads configuration documents into records, logging what is wrong at ERROR under the logger
// "ConfigDocumentReader" and never throwing on bad data. Attribute values follow ConverterXml:
// absent ones read as 0 or the empty text, malformed ones likewise with an ERROR.
class ConfigDocumentReader final {
public:
    // Nesting deeper than this is not read: the deeper children are dropped with an ERROR.
    static constexpr int MAX_DEPTH = 64;
    // The highest frame rate a clip or an animation may have; a higher or a negative one reads as
    // 0, which no importer takes, with an ERROR.
    static constexpr int MAX_FPS = 1000;

    ConfigDocumentReader();  // refuses: static functions only

    // Nothing when the text is not XML or its root is not `config`. A missing `children` or
    // `fonts` element reads as an empty list, with an ERROR.
    static std::optional<ConfigDocumentVO> read(const std::string& text);
    static std::optional<ConfigDocumentVO> read(const pugi::xml_node& config);

    // One `child` element: its attributes, the type-specific ones for its type word, its frames
    // ("animation") or fills ("fillsimple") and, with descendants, its `children` element.
    static ConfigChildVO readChild(const pugi::xml_node& child, bool withDescendants = true);
    // One `frame` element of an animation's `frames`.
    static ConfigChildVO::FrameVO readFrame(const pugi::xml_node& frame);
    // One `font` element; nothing, with an ERROR, when it has no `textureID` or no `info` face.
    // A `char` without an id, with an id that is no UTF-16 code unit or with a negative size is
    // dropped with an ERROR.
    static std::optional<FontVO> readFont(const pugi::xml_node& font);

    // The `child` elements directly under the element's `children`, in document order: the
    // exported nodes inside a container, each built by its own importer.
    static std::vector<pugi::xml_node> childElements(const pugi::xml_node& child);

    // The first `child` directly under the root's `children` whose `name` is the given one: the
    // element a screen builds a root view from. A null node when there is none.
    static pugi::xml_node findRootChild(const pugi::xml_node& config, const std::string& name);
};

}  // namespace quintavo

#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/service/filessaver/PackedAtlasVO.hpp"

namespace quintavo {

// What the preparation hands to the saver for one module: the module id, the configuration
// document (its `config` element is the document's root) and the atlases in index order.
// Move-only, since the document is.
struct ModuleExportVO {
    std::string moduleId{};
    pugi::xml_document configXml{};
    std::vector<PackedAtlasVO> atlases{};
};

}  // namespace quintavo

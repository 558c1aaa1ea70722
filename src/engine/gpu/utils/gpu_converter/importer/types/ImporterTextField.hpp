#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds a "textfield" element: a text field of its size and text in the registered bitmap font it
// names, aligned to the top and to its alignment word ("left" for any word but "left", "center" and
// "right"). Its scale is not applied.
// Lent through ImporterFactory only.
class ImporterTextField final : public ImporterBase {
public:
    ImporterTextField();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo

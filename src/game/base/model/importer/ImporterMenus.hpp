#pragma once

#include "game/base/model/importer/IImporterMenus.hpp"
#include "game/base/model/importer/ImporterBase.hpp"

namespace quintavo {

// The screens' importer: one instance for the app, initialised when the menus module has loaded.
class ImporterMenus final : public game::ImporterBase, public IImporterMenus {};

}  // namespace quintavo

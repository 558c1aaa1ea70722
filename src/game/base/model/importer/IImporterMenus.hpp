#pragma once

#include "game/base/model/importer/IImporter.hpp"

namespace quintavo {

// The key under which the one screens' importer is injected.
class IImporterMenus : public virtual IImporter {};

}  // namespace quintavo

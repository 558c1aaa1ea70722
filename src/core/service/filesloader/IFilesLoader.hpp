#pragma once

#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

class IAppAssetManager;

// Loads the asset modules that the bundle's asset list and the stored one name.
class IFilesLoader : public IDestroyable {
public:
    // Loads, or loads again, every asset of the module into a new asset manager, with its progress on
    // the loading screen; the completion is posted on the bus on the turn after the last file.
    virtual void loadModule(const std::string& moduleId) = 0;
    // Purges the module's asset manager and forgets it; a completion still pending is not posted.
    virtual void unloadModule(const std::string& moduleId) = 0;
    // The module's asset manager, or null (logged at ERROR) when no such module was loaded.
    virtual std::shared_ptr<IAppAssetManager> getAssetManager(const std::string& moduleId) = 0;
};

}  // namespace quintavo

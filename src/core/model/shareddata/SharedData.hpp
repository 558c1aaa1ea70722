#pragma once

#include <filesystem>

#include "core/model/shareddata/ISharedData.hpp"
#include "engine/globals/data/SharedStoreManager.hpp"

namespace quintavo {

// The local store of the app (named after the app id) in the given app-storage folder.
class SharedData final : public ISharedData {
public:
    explicit SharedData(const std::filesystem::path& appStorageFolder);

    bool saveData(const std::string& key, const nlohmann::json& value, bool overwrite = true) override;
    std::optional<nlohmann::json> getData(const std::string& key) const override;
    bool clearData() override;

private:
    SharedStoreManager _store;
};

}  // namespace quintavo

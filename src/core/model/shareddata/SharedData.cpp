/*
 * Forwards each call unchanged to a SharedStoreManager opened under the app id in the given
 * folder, so callers depend on ISharedData alone; results come straight from the store.
 */
#include "core/model/shareddata/SharedData.hpp"

#include "AppSettings.hpp"

namespace quintavo {

SharedData::SharedData(const std::filesystem::path& appStorageFolder) : _store(AppSettings::APP_ID, appStorageFolder) {}

bool SharedData::saveData(const std::string& key, const nlohmann::json& value, bool overwrite) {
    return _store.saveData(key, value, overwrite);
}

std::optional<nlohmann::json> SharedData::getData(const std::string& key) const { return _store.getData(key); }

bool SharedData::clearData() { return _store.clearData(); }

}  // namespace quintavo

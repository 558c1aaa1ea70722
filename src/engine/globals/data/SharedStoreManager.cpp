/*
 * Keeps a key-value table in memory and mirrors it into one property of a local store. Changes go
 * to the table first; save() then copies it into the store's data, flushes, and calls open(false),
 * which loads the table again from that data. The store handle is opened on demand and reused
 * until destroy(). The table is optional: it stays absent when the first open fails, and
 * saveData() then tries to open again.
 */
#include "engine/globals/data/SharedStoreManager.hpp"

#include "loggers/LoggerFactory.hpp"
#include "platform/store/LocalStore.hpp"

namespace quintavo {

SharedStoreManager::SharedStoreManager(std::string gameID, std::filesystem::path appStorageFolder)
    : _storeName(std::move(gameID)),
      _appStorageFolder(std::move(appStorageFolder)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    open(true);
}

// Defaulted here because the unique_ptr needs the complete LocalStore type, which the header only
// declares. It does not save; destroy() does.
SharedStoreManager::~SharedStoreManager() = default;

bool SharedStoreManager::openStoreHandle(std::string& failure) {
    if (_store) return true;
    // destroy() clears the name, so an empty name keeps later calls from opening the store again.
    if (_storeName.empty()) {
        failure = "the manager is destroyed";
        return false;
    }
    try {
        _store = platform::LocalStore::open(_appStorageFolder, _storeName);
    } catch (const std::exception& error) {
        failure = error.what();
        return false;
    }
    if (!_store->setAsideNotice().empty() && _logger) _logger->error(_store->setAsideNotice());
    return true;
}

bool SharedStoreManager::open(bool firstTime) {
    std::string failure;
    if (!openStoreHandle(failure)) {
        logError(LOAD_ERROR, failure);
        return false;
    }
    nlohmann::json& data = _store->data();
    auto stored = data.find(SHARED_DATA);
    if (stored != data.end() && !stored->is_object()) {
        if (_logger) _logger->error(_store->setAside("its \"sharedData\" value is not an object"));
        // Setting the store aside may change its data, so the old iterator is replaced and the
        // value is treated as missing.
        stored = data.end();
    }
    if (stored != data.end()) {
        unserialize(*stored);
        return true;
    }
    if (firstTime) {
        _table = nlohmann::json::object();
        // The failure is kept quiet in save() so that it is logged once, as a load error. save()
        // calls open(false), which never reaches this branch, so the two methods cannot recurse
        // endlessly.
        if (!save(false)) {
            logError(LOAD_ERROR, "the empty table could not be written");
            return false;
        }
        return true;
    }
    // After any successful open there is a table, also when the first open failed.
    if (!_table) _table = nlohmann::json::object();
    return true;
}

bool SharedStoreManager::save(bool reportFailure) {
    std::string failure;
    if (openStoreHandle(failure)) {
        // If the flush throws, the table in memory is left as it is, so the run goes on with the
        // new values.
        _store->data()[SHARED_DATA] = serialize();
        try {
            _store->flush();
            return open(false);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (reportFailure) logError(SAVE_ERROR, failure);
    return false;
}

bool SharedStoreManager::saveData(const std::string& id, const nlohmann::json& data, bool overwrite) {
    if (!_table) open(false);
    if (!_table) {
        logError(SAVE_ERROR, "there is no table");
        return false;
    }
    auto current = _table->find(id);
    // A null value counts as absent and is replaced even when overwrite is false. With "best" at
    // 10, saving 20 without overwrite keeps 10, yet the table is still written and the result
    // reports that write.
    if (current == _table->end() || current->is_null()) (*_table)[id] = data;
    else if (overwrite) *current = data;
    return save();
}

std::optional<nlohmann::json> SharedStoreManager::getData(const std::string& id) const {
    if (!_table) return std::nullopt;
    auto value = _table->find(id);
    if (value == _table->end() || value->is_null()) return std::nullopt;
    return *value;
}

bool SharedStoreManager::clearData() {
    _table = nlohmann::json::object();
    return save();
}

nlohmann::json SharedStoreManager::serialize() const { return _table ? *_table : nlohmann::json::object(); }

void SharedStoreManager::unserialize(const nlohmann::json& value) {
    _table = value.is_object() ? value : nlohmann::json::object();
}

void SharedStoreManager::destroy() {
    // Saving comes first, while name, store and logger still exist. Without an open store it is
    // skipped, since save() would otherwise open one just to close it.
    if (_table && _store) save();
    _table.reset();
    _store.reset();
    _storeName.clear();
    _logger.reset();
}

void SharedStoreManager::logError(const char* text, const std::string& reason) const {
    if (_logger) _logger->error(text, reason);
}

}  // namespace quintavo

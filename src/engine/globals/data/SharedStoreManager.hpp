#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "interfaces/IDestroyable.hpp"
#include "interfaces/ISerializable.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class LocalStore;
}

namespace sharedstore_detail {

// The manager's own contract, kept apart from the app-facing shared-data interface.
class InternalInterface {
public:
    virtual ~InternalInterface() = default;
    virtual bool saveData(const std::string& id, const nlohmann::json& data, bool overwrite = true) = 0;
    virtual std::optional<nlohmann::json> getData(const std::string& id) const = 0;
    virtual bool clearData() = 0;
};

}  // namespace sharedstore_detail

// A table of typed values (numbers, texts) by key, kept in the property "sharedData" of one named
// local store and written to disk, whole, on every change. The table lives in memory: a write that
// fails keeps the new values for the run, and a store file that cannot be read is set aside and
// the store starts empty.
class SharedStoreManager final : public IDestroyable,
                                 public ISerializable,
                                 public sharedstore_detail::InternalInterface {
public:
    static constexpr const char* SHARED_DATA = "sharedData";
    static constexpr const char* LOAD_ERROR = "FATAL!!!! Couldn't load data from sharedStore";
    static constexpr const char* SAVE_ERROR = "Couldn't save in SharedStore. Couldn't get SharedStore";

    // Opens the store named gameID in the store subfolder of appStorageFolder; on a first launch
    // it writes an empty table at once.
    SharedStoreManager(std::string gameID, std::filesystem::path appStorageFolder);
    ~SharedStoreManager() override;
    SharedStoreManager(const SharedStoreManager&) = delete;
    SharedStoreManager& operator=(const SharedStoreManager&) = delete;

    // Sets the key (an existing, non-null value only when overwrite is true) and writes the table.
    // True when the table was written and read back.
    bool saveData(const std::string& id, const nlohmann::json& data, bool overwrite = true) override;
    // The key's value; absent when there is no table, no such key or a null value.
    std::optional<nlohmann::json> getData(const std::string& id) const override;
    // Replaces the table by an empty one and writes it.
    bool clearData() override;

    // A copy of the table as one object (empty when there is none).
    nlohmann::json serialize() const override;
    // The table becomes a copy of the given object (empty when it is not an object).
    void unserialize(const nlohmann::json& value) override;

    // Writes the table once more, then drops it, the store and the logger.
    void destroy() override;

private:
    bool open(bool firstTime);
    bool save(bool reportFailure = true);
    bool openStoreHandle(std::string& failure);
    void logError(const char* text, const std::string& reason) const;

    std::string _storeName;
    std::filesystem::path _appStorageFolder;
    std::optional<nlohmann::json> _table;
    std::unique_ptr<platform::LocalStore> _store;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo

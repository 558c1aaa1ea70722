/*
 * Lists app storage, picks the names that carry a generated suffix and asks the storage to delete
 * each one, logging the outcome. Once destroy() has dropped the logger, cleanup() does nothing.
 */
#include "core/service/filescleanup/FilesCleanup.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "loggers/LoggerFactory.hpp"
#include "platform/files/AppStorage.hpp"

namespace quintavo {

namespace {
bool isGeneratedName(const std::string& name) {
    // The suffix may stand anywhere in the name, so "a.xml.tmp" matches as well as "a.xml".
    return std::any_of(FilesCleanup::FILE_SUFFIXES.begin(), FilesCleanup::FILE_SUFFIXES.end(),
                       [&](const char* suffix) { return name.find(suffix) != std::string::npos; });
}
}  // namespace

FilesCleanup::FilesCleanup(std::shared_ptr<platform::AppStorage> storage)
    : _storage(std::move(storage)), _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

void FilesCleanup::cleanup() {
    if (!_logger) return;
    _logger->debug("cleanup");
    for (const std::string& name : _storage->listFiles()) {
        if (!isGeneratedName(name)) continue;
        const std::string path = (_storage->root() / name).string();
        // Caught for each file, so one failure does not keep the remaining names from being
        // handled.
        try {
            _storage->deleteFile(name);
            _logger->debug("delete file ok with path= " + path);
        } catch (const std::exception& error) {
            _logger->error("unable to delete file with path " + path + " , error " + error.what());
        }
    }
}

void FilesCleanup::destroy() {
    _logger.reset();
}

}  // namespace quintavo

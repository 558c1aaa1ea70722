#pragma once

#include <array>
#include <memory>

#include "core/service/filescleanup/IFilesCleanup.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class AppStorage;
}

// Deletes every file at the top of app storage whose own name contains one of FILE_SUFFIXES
// (folders and what they hold are never touched). The deletions are queued in the storage, which
// does them on the next turn of the loop or, for a name written before that, right before the write,
// so a new preparation never loses a file to an old deletion.
class FilesCleanup final : public IFilesCleanup {
  public:
    static constexpr std::array<const char*, 2> FILE_SUFFIXES{".xml", ".png"};

    explicit FilesCleanup(std::shared_ptr<platform::AppStorage> storage);

    void cleanup() override;
    void destroy() override;

  private:
    std::shared_ptr<platform::AppStorage> _storage;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo

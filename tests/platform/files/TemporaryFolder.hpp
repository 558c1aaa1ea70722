/*
 * Gives a test its own folder on disk, fills it through write() and deletes it when the object
 * goes.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quintavo::platform::files_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart, the counter keeps folders within one
        // process apart.
        _path = std::filesystem::temp_directory_path() /
                ("quintavo-files-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can be reused, so leftovers of an earlier run are cleared first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        // The overload with an error code keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    void write(const std::filesystem::path& relative, const std::string& content) const {
        std::filesystem::create_directories((_path / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the content is readable on
        // return.
        std::ofstream(_path / relative, std::ios::binary) << content;
    }

private:
    std::filesystem::path _path;
};

}  // namespace quintavo::platform::files_test

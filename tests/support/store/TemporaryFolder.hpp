/*
 * Gives a test a private directory on disk for as long as one object lives, with helpers that
 * write, read and parse files. The constructor creates the directory and the destructor deletes
 * it, so paths taken from it are valid only while the object exists.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace quintavo::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(_path, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes a file at a path relative to the folder, making its folders.
    void put(const std::filesystem::path& relative, const std::string& text) const { write(_path / relative, text); }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static nlohmann::json readJson(const std::filesystem::path& file) {
        // With exceptions off, malformed text, or the empty text of a missing file, gives a
        // discarded value.
        return nlohmann::json::parse(read(file), nullptr, false);
    }

private:
    std::filesystem::path _path;
};

}  // namespace quintavo::test

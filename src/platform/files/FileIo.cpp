/*
 * Reads whole files into a container and replaces files by way of a temporary one beside the
 * target. Both read methods share one template, and a write goes through create, fill, sync, close
 * and rename in that order. Failures come back as an empty optional or false.
 */
#include "platform/files/FileIo.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {

// The error number is passed by value because building the message may itself change errno.
void traceFailure(const std::string& what, const std::filesystem::path& path, int error) {
    Trace::write("FileIo: " + what + " " + PathRules::printable(path.string()) + ": " + std::strerror(error));
}

template <typename Container>
std::optional<Container> readAll(const std::filesystem::path& path) {
    std::error_code error;
    // Checked before opening, since on some systems a folder can be opened as a stream.
    if (!std::filesystem::is_regular_file(path, error)) {
        Trace::write("FileIo: no file at " + PathRules::printable(path.string()));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        traceFailure("could not open", path, errno);
        return std::nullopt;
    }
    Container content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        traceFailure("could not read", path, errno);
        return std::nullopt;
    }
    return content;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes, flushes and syncs; the file is closed in every case, and the close is checked too.
// Returns 0, or the error number of the step that failed.
int writeAndClose(std::FILE* raw, std::string_view bytes) {
    // Closes the file on the early returns; errno is copied into the result before that close can
    // change it.
    std::unique_ptr<std::FILE, FileCloser> file(raw);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return errno;
    // The order matters: fflush hands the C library's buffer to the system, and fsync can sync
    // only what the system already has.
    if (std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0) return errno;
    // Released first, so the guard does not close the same file a second time.
    return std::fclose(file.release()) == 0 ? 0 : errno;
}

}  // namespace

std::optional<std::vector<uint8_t>> FileIo::readBytes(const std::filesystem::path& path) {
    return readAll<std::vector<uint8_t>>(path);
}

std::optional<std::string> FileIo::readText(const std::filesystem::path& path) { return readAll<std::string>(path); }

bool FileIo::writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    // Appends to the file name without a separator: "save.xml" becomes "save.xml.~writing" in the
    // same folder, which keeps the rename within one folder.
    temporary += TEMPORARY_SUFFIX;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        traceFailure("could not create", temporary, errno);
        return false;
    }
    if (const int error = writeAndClose(file, bytes); error != 0) {
        traceFailure("could not write", temporary, error);
        std::remove(temporary.c_str());
        return false;
    }
    // Comes after the sync and close, so the target's name never points to content still being
    // written.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        traceFailure("could not replace", path, errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace quintavo::platform

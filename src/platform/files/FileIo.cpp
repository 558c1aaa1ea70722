/*
 * Reads whole files through POSIX descriptors and replaces files by way of a temporary one. Both
 * public reads share readAll, which differs only in the container it fills. A write passes through
 * writeAndClose, then a rename, then syncFolder, and that order ensures the new content is on the
 * disk before the target's name points to it.
 */
#include "platform/files/FileIo.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {

void traceFailure(const std::string& what, const std::filesystem::path& path, int error) {
    Trace::write("FileIo: " + what + " " + PathRules::printable(path.string()) + ": " + std::strerror(error));
}

struct DescriptorCloser {
    int fd;
    ~DescriptorCloser() { ::close(fd); }
};

template <typename Container>
std::optional<Container> readAll(const std::filesystem::path& path, FileIo::Links links) {
    // O_NOFOLLOW refuses a link in the file's place; O_NONBLOCK keeps a FIFO there from stalling
    // the open (it is then refused as no regular file).
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == FileIo::Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // ELOOP is what O_NOFOLLOW gives for a link, so a refused link is reported like a missing
        // file.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
            Trace::write("FileIo: no file at " + PathRules::printable(path.string()));
        } else {
            traceFailure("could not open", path, errno);
        }
        return std::nullopt;
    }
    const DescriptorCloser closer{fd};
    struct stat info{};
    // Checks the open descriptor and not the path, so the file examined is the very one read
    // below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Trace::write("FileIo: no file at " + PathRules::printable(path.string()));
        return std::nullopt;
    }
    Container content;
    // Only a hint, as the file may change size meanwhile; the loop goes on until read() returns 0.
    // With full reads, 150000 bytes arrive as 65536, 65536 and 18928. An empty file gives an empty
    // container, not nullopt.
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) return content;
        if (count < 0) {
            if (errno == EINTR) continue;
            traceFailure("could not read", path, errno);
            return std::nullopt;
        }
        content.insert(content.end(), buffer, buffer + count);
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes, flushes and syncs; the file is closed in every case, and the close is checked too.
// Returns 0, or the error number of the step that failed.
int writeAndClose(std::FILE* raw, std::string_view bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(raw);
    // On a failure, errno is copied into the return value before the unique_ptr closes the file,
    // which could change it.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return errno;
    // fflush must come first, because fsync cannot see bytes still held in the stdio buffer.
    if (std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0) return errno;
    // release() keeps the unique_ptr from closing the file a second time.
    return std::fclose(file.release()) == 0 ? 0 : errno;
}

// Makes a rename inside the folder durable; a folder that cannot be synced only weakens that.
void syncFolder(const std::filesystem::path& folder) {
    // A bare name such as "a.txt" has an empty parent path, meaning the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<uint8_t>> FileIo::readBytes(const std::filesystem::path& path, Links links) {
    return readAll<std::vector<uint8_t>>(path, links);
}

std::optional<std::string> FileIo::readText(const std::filesystem::path& path, Links links) {
    return readAll<std::string>(path, links);
}

bool FileIo::writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    // += adds no separator, so "a.xml" becomes "a.xml.~writing" in the same folder, which keeps
    // the rename within one file system.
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
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        traceFailure("could not replace", path, errno);
        std::remove(temporary.c_str());
        return false;
    }
    // The target already holds the new content here, so the result is true whether or not the sync
    // works.
    syncFolder(path.parent_path());
    return true;
}

}  // namespace quintavo::platform

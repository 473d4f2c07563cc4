#include "StagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "TextMode.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBlockSize = 64 * 1024;

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Removes a file that a killed save left behind. A folder of that name stays, and the file
// that should take the name then cannot be made.
void RemoveLeftover(const std::string& path) {
    std::error_code error;
    if (!IsFolder(path)) fs::remove(path, error);
}

bool WriteAll(int file, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(file, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies from `from` to `to` until the end; false on any read or write error, since a copy cut
// short by an error would pass for the whole file.
bool CopyToEnd(int from, int to) {
    const std::unique_ptr<char[]> block(new char[kCopyBlockSize]);
    for (;;) {
        const ssize_t count = read(from, block.get(), kCopyBlockSize);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        if (!WriteAll(to, block.get(), static_cast<std::size_t>(count))) return false;
    }
}

}  // namespace

StagedFile::StagedFile(const char* name)
    : work_(std::string(name) + ".work"), stagedWork_(work_ + ".new"), target_(name) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target_, error))) {
        const fs::path resolved = fs::canonical(target_, error);
        if (!error) target_ = resolved;
    }
    newContent_ = target_.string() + ".new";
}

StagedFile::~StagedFile() {
    std::error_code error;
    if (workStaged_) fs::remove(stagedWork_, error);
    if (contentStaged_) fs::remove(newContent_, error);
}

bool StagedFile::StageWorkCopy() {
    if (IsFolder(work_)) return false;
    // Non-blocking, so that a FIFO in the file's place is refused instead of waited for.
    const int from = open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) return false;
    struct stat status;
    bool copied = false;
    if (fstat(from, &status) == 0 && S_ISREG(status.st_mode)) {
        mode_ = status.st_mode & 07777;
        owner_ = status.st_uid;
        group_ = status.st_gid;
        RemoveLeftover(stagedWork_);
        const int to =
            open(stagedWork_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (to >= 0) {
            workStaged_ = true;
            // Another user's file keeps its owner only where the system allows that (as root);
            // otherwise it becomes the saver's, as any file written anew does.
            [[maybe_unused]] const int owned = fchown(to, owner_, group_);
            // Not flushed: the file never depends on its work copy, and after a power loss the
            // next save makes a new one. Flushing it cost a third of a small save.
            copied = CopyToEnd(from, to) && fchmod(to, mode_) == 0;
            copied = close(to) == 0 && copied;
        }
    }
    close(from);
    if (!copied && workStaged_) {
        std::error_code error;
        fs::remove(stagedWork_, error);
        workStaged_ = false;
    }
    return copied;
}

bool StagedFile::IsWritable() const { return access(target_.c_str(), W_OK) == 0; }

bool StagedFile::OpenNewContent(TextWriter& out) {
    RemoveLeftover(newContent_);
    if (!out.Open(newContent_.c_str())) return false;
    contentStaged_ = true;
    [[maybe_unused]] const int owned = chown(newContent_.c_str(), owner_, group_);
    return chmod(newContent_.c_str(), mode_) == 0;
}

void StagedFile::KeepWorkCopy() {
    if (workStaged_ && !Exists(work_) && std::rename(stagedWork_.c_str(), work_.c_str()) == 0) {
        workStaged_ = false;
    }
}

bool StagedFile::PlaceWorkCopy() {
    if (std::rename(stagedWork_.c_str(), work_.c_str()) != 0) return false;
    workStaged_ = false;
    return true;
}

bool StagedFile::ReplaceFile() {
    if (std::rename(newContent_.c_str(), target_.c_str()) != 0) return false;
    contentStaged_ = false;
    return true;
}

bool StagedFile::PutBack() { return std::rename(work_.c_str(), target_.c_str()) == 0; }

fs::path StagedFile::Folder() const {
    return target_.has_parent_path() ? target_.parent_path() : fs::path(".");
}

void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    // Some file systems cannot flush a folder; the renames have happened all the same.
    fsync(handle);
    close(handle);
}

void StagedFile::RemoveWorkCopy() const {
    std::error_code error;
    fs::remove(work_, error);
}

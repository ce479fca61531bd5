#include "ui/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <tuple>

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenForWriting(const fs::path& path, int flags = 0, mode_t mode = 0) {
    // Without O_NONBLOCK, a pipe that nobody reads would freeze the window.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | flags, mode);
    return {descriptor < 0 ? nullptr : fdopen(descriptor, "w"), std::fclose};
}

bool Write(const File& file, std::string_view content) {
    return std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0;
}

// Unlike fs::canonical, this also follows a link to a file that does not exist yet.
fs::path FollowLinks(const fs::path& path) {
    std::error_code noLink;
    const fs::path target = fs::read_symlink(path, noLink);
    return noLink ? path : FollowLinks(path.parent_path() / target);
}

// As far as it is allowed: only root can give a file away, and some file systems have no modes.
void CopyPermissions(const struct stat& from, const File& to) {
    const int descriptor = fileno(to.get());
    if (fchown(descriptor, from.st_uid, from.st_gid) != 0) {
        std::ignore = fchown(descriptor, static_cast<uid_t>(-1), from.st_gid);
    }
    fchmod(descriptor, from.st_mode & ALLPERMS);
}

} // namespace

bool WriteSafely(const fs::path& path, std::string_view content) {
    // Opening changes nothing, but it fails for a read-only file and for a loop of links.
    const File existing = OpenForWriting(path);
    struct stat old {};
    if (existing ? fstat(fileno(existing.get()), &old) != 0 : errno != ENOENT) {
        return false;
    }
    if (existing && !S_ISREG(old.st_mode)) {
        return Write(existing, content); // a device or a pipe must not be replaced
    }

    const fs::path target = FollowLinks(path);
    const fs::path draftPath = DraftPathBeside(target);
    const mode_t mode = existing ? old.st_mode & ACCESSPERMS : DEFFILEMODE;
    File draft = OpenForWriting(draftPath, O_CREAT | O_EXCL, mode);
    if (!draft) {
        return false;
    }
    if (existing) {
        CopyPermissions(old, draft);
    }
    const bool saved = Write(draft, content) && fsync(fileno(draft.get())) == 0 &&
                       std::fclose(draft.release()) == 0 &&
                       std::rename(draftPath.c_str(), target.c_str()) == 0;
    if (!saved) {
        std::remove(draftPath.c_str());
    }
    return saved;
}

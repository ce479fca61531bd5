/*
 * Replaces a file by way of a draft beside it, so that the old content stays whole until the new
 * one is completely written. WriteSafely first opens the path itself to learn whether it can be
 * written, whether it existed and where its links lead. Replace then fills the draft and moves it
 * over the target.
 */
#include "ui/safe_write.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

File OpenForWriting(const fs::path& path, DWORD disposition, void* permissions = nullptr) {
    SECURITY_ATTRIBUTES security{sizeof security, permissions, FALSE};
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, which is not null; turned into null,
    // it makes the File test false and is never closed.
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

bool Write(const File& file, std::string_view content) {
    const auto size = static_cast<DWORD>(content.size());
    DWORD written = 0;
    return WriteFile(file.get(), content.data(), size, &written, nullptr) && written == size &&
           FlushFileBuffers(file.get());
}

// Where the file really is, if the path by which it was opened is a link.
fs::path FollowLinks(const File& file, const fs::path& path) {
    // The call returns the length without the terminator, or 0 on failure, which leaves target
    // empty and selects the original path.
    std::wstring target(UNICODE_STRING_MAX_CHARS, L'\0');
    target.resize(
        GetFinalPathNameByHandleW(file.get(), target.data(), UNICODE_STRING_MAX_CHARS, 0));
    return target.empty() ? path : fs::path(target);
}

// The file's access list; empty on a file system that keeps none.
std::vector<char> PermissionsOf(const fs::path& path) {
    DWORD size = 0;
    // This first call has no buffer and only asks for the size needed.
    GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> permissions(size);
    if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, permissions.data(), size,
                          &size)) {
        return {};
    }
    return permissions;
}

bool Replace(const fs::path& target, std::vector<char> permissions, std::string_view content) {
    const fs::path draftPath = DraftPathBeside(target);
    File draft =
        OpenForWriting(draftPath, CREATE_NEW, permissions.empty() ? nullptr : permissions.data());
    if (!draft) {
        return false;
    }
    // The draft has to be closed before the move, because it was opened without sharing for
    // deletion, which a rename needs.
    const bool saved = Write(draft, content) && CloseHandle(draft.release()) &&
                       MoveFileExW(draftPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!saved) {
        // Closes the draft if Write failed, since an open one could not be deleted; after release
        // it does nothing.
        draft.reset();
        DeleteFileW(draftPath.c_str());
    }
    return saved;
}

} // namespace

bool WriteSafely(const fs::path& path, std::string_view content) {
    // Opening leaves an existing file as it is, but it fails for a read-only or a locked one.
    File file = OpenForWriting(path, OPEN_ALWAYS);
    if (!file) {
        return false;
    }
    // OPEN_ALWAYS succeeds either way and tells the cases apart only through the last error, so
    // this must be read before another system call changes it.
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    const fs::path target = FollowLinks(file, path);
    // While open, this handle would keep the target from being replaced.
    file.reset();

    const bool saved =
        Replace(target, created ? std::vector<char>() : PermissionsOf(target), content);
    // Removes the empty file that the opening above created, so a failed save leaves nothing new
    // behind.
    if (!saved && created) {
        DeleteFileW(target.c_str());
    }
    return saved;
}

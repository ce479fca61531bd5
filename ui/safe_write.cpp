#include "ui/safe_write.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr auto WithoutEmptying = std::ios::in | std::ios::out | std::ios::binary;

bool Write(const fs::path& path, std::ios::openmode mode, std::string_view bytes) {
    std::ofstream file(path, mode);
    file << bytes;
    file.close(); // a full disk or a network folder may report its error only now
    return !file.fail();
}

bool Resize(const fs::path& path, std::uintmax_t length) {
    std::error_code error;
    fs::resize_file(path, length, error);
    return !error;
}

bool Create(const fs::path& path, std::string_view content) {
    if (Write(path, std::ios::binary, content)) {
        return true;
    }
    std::error_code ignored;
    fs::remove(fs::canonical(path, ignored), ignored); // the new file, not a link that led to it
    return false;
}

// Safe for so small a content: it goes out in one write, within the file's first disk block, and
// nothing is cut off before that has succeeded. So the old start is all there is to put back.
bool Overwrite(const fs::path& path, std::string_view content) {
    std::error_code error;
    const std::uintmax_t oldLength = fs::file_size(path, error);
    const auto covered = std::min<std::uintmax_t>(oldLength, content.size());
    std::string oldStart(static_cast<std::size_t>(covered), '\0');
    if (error ||
        !std::ifstream(path, WithoutEmptying).read(oldStart.data(), std::ssize(oldStart))) {
        return false;
    }
    if (Write(path, WithoutEmptying, content) && Resize(path, content.size())) {
        return true;
    }
    Write(path, WithoutEmptying, oldStart);
    Resize(path, oldLength);
    return false;
}

} // namespace

bool WriteSafely(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    const fs::file_type type = fs::status(path, ignored).type();
    if (type == fs::file_type::not_found) {
        return Create(path, content);
    }
    // A pipe could freeze the window, and neither it nor a device can be put back.
    return type == fs::file_type::regular && Overwrite(path, content);
}

#pragma once

#include <filesystem>
#include <random>
#include <string>

// Writes the whole content, or returns false and leaves everything as it was: the content goes to a
// draft beside the file, which takes the file's place only when it is complete. A read-only file is
// refused, a symbolic link is written through, and the file keeps its permissions.
bool WriteSafely(const std::filesystem::path& path, std::string_view content);

// The name owes nothing to the file's own, which may be as long as a name can be.
inline std::filesystem::path DraftPathBeside(const std::filesystem::path& file) {
    return file.parent_path() / (".kelvaro-" + std::to_string(std::random_device()()));
}

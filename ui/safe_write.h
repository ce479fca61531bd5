#pragma once

#include <filesystem>
#include <string_view>

// Gives a file a small content, or returns false and leaves it as it was. It stays the same file,
// with its owner, permissions and links. A read-only file, a pipe and a device are refused.
bool WriteSafely(const std::filesystem::path& path, std::string_view content);

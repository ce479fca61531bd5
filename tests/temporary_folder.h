/*
 * Creates a uniquely named folder on construction and deletes it on destruction; copying is ruled
 * out because two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

// A folder of the test's own, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "kelvaro-test-XXXXXX";
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer.
        if (mkdtemp(name.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), name);
        }
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Write(const std::string& name, std::string_view content) const {
        // The unnamed stream closes at the end of this statement, before the path is returned.
        std::ofstream(path / name) << content;
        return path / name;
    }

    std::filesystem::path path;
};

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace apptest {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-app-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = _path / name;
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace apptest

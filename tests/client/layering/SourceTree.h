#pragma once
// A small source tree of the given files (path -> text) in a temporary
// folder, for showing a checker of the tree what a fault looks like.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TempDir.h"

class SourceTree {
public:
    explicit SourceTree(const std::map<std::string, std::string>& files) {
        for (const auto& [path, text] : files) write(path, text);
    }
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir_ / path).parent_path());
        std::ofstream(dir_ / path) << text;
    }
    void move(const std::string& from, const std::string& to) {
        std::filesystem::create_directories(std::filesystem::path(dir_ / to).parent_path());
        std::filesystem::rename(dir_ / from, dir_ / to);
    }
    const std::string& root() const { return dir_.path(); }

private:
    testsupport::TempDir dir_{"tree"};
};

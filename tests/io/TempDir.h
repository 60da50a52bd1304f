/*
 * Two scope-bound helpers for tests: one owns a folder on disk, the other sends the runtime's
 * trace output into a list of lines. Each does its set-up in the constructor and undoes it in the
 * destructor, so a test needs only a local variable.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed after.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "rt/core/Trace.h"

namespace iotest {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ =
            (std::filesystem::temp_directory_path() / ("rt-io-" + std::to_string(rd()) + "-" + std::to_string(rd())))
                .string();
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code form reports a failed removal through ec; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

// Collects diagnostic lines while alive.
class TraceCapture {
public:
    TraceCapture() {
        // The list is static and outlives each capture, so lines from an earlier test would
        // otherwise be counted here.
        lines().clear();
        rt::setTraceSink(&TraceCapture::sink);
    }
    ~TraceCapture() { rt::setTraceSink(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    bool contains(const std::string& part) const {
        for (auto& l : lines()) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    static void sink(const std::string& line) { lines().push_back(line); }
};

}  // namespace iotest

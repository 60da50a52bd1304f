#pragma once
// Builds zip archives for the tests with libzip, entry names stored exactly
// as given (unsafe ones included), file entries deflated.
#include <string>
#include <vector>

namespace testsupport {

struct ZipItem {
    std::string name;
    std::string content;
    bool folder = false;
    bool link = false;  // a symbolic link (Unix attributes) to `content`
};

// Writes the archive at `path`; a failure is a test failure.
void buildZip(const std::string& path, const std::vector<ZipItem>& items);

}  // namespace testsupport

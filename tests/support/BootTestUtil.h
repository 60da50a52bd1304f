#pragma once
// Small helpers of the boot tests: temporary folders, a recorder of the
// notifications sent through the facade, and real-time bounded pumping.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "ChildServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "rt/io/Files.h"
#include "rt/mvc/Facade.h"

namespace boottest {

// The temporary folders of the running test: removed by removeTempFolders()
// (the fixtures' TearDown, once their servers have stopped), the rest at exit.
inline std::vector<std::unique_ptr<testsupport::TempDir>>& tempFolders() {
    static std::vector<std::unique_ptr<testsupport::TempDir>> folders;
    return folders;
}
inline std::string tempFolder(const char* tag) {
    auto& folders = tempFolders();
    folders.push_back(std::make_unique<testsupport::TempDir>(std::string("boottest-") + tag));
    if (folders.back()->path().empty()) ADD_FAILURE() << "cannot make a temporary folder";
    return folders.back()->path();
}
inline void removeTempFolders() { tempFolders().clear(); }

inline void writeFile(const std::string& path, const std::string& text) {
    ASSERT_TRUE(rt::writeTextFile(path, text)) << path;
}

inline std::string readFile(const std::string& path) { return rt::readTextFile(path).value_or("<missing>"); }

using testsupport::pumpAdvancingUntil;
using testsupport::pumpUntil;
using testsupport::runClock;

// Binds a command to each name that records (name, body) in `sent()`.
struct Recorded {
    std::string name;
    rt::NoteBody body;
};
inline std::vector<Recorded>& sent() {
    static std::vector<Recorded> list;
    return list;
}
class RecordingCommand : public rt::Command {
public:
    void execute(const rt::Notification& note) override { sent().push_back({note.name, note.payload}); }
};
inline void record(const std::vector<std::string>& names) {
    for (const auto& n : names) rt::Facade::getInstance().registerCommand<RecordingCommand>(n);
}
inline std::vector<Recorded> sentNamed(const std::string& name) {
    std::vector<Recorded> out;
    for (auto& r : sent())
        if (r.name == name) out.push_back(r);
    return out;
}

}  // namespace boottest

#pragma once
// What every client test starts from and leaves behind. A test process runs
// many fixtures one after the other, and the client keeps process-wide
// state (the facade with its registered classes and class-wide values, the
// runtime's clock, timers and tweens, the asset queue, the clip cache, the
// skin libraries), so each fixture opens and closes with the same reset:
//
//   class BagTest : public testsupport::ClientFixture {
//   protected:
//       BagTest() : ClientFixture({.root = testsupport::shippedRoot(), .libraries = {"backpackSwf"}}) {}
//       void SetUp() override {
//           ClientFixture::SetUp();   // the reset, the root, the libraries
//           ...                       // the fixture's own classes
//       }
//   };
//
// A fixture that needs something else of the reset (a folder of its own as
// the root, no resource root at all) says so in its options; what it adds
// beyond the reset stays in the fixture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class Main;

namespace rt {
class SkinLibrary;
class Stage;
}  // namespace rt

namespace testsupport {

// The shipped resource root, res/ of the source tree, with its slash.
std::string shippedRoot();

// Everything a client test may have left in the process: tweens killed,
// the runtime back on a manual clock at 0 with no timers, the asset queue
// and the clip cache emptied, the facade reset with every class-wide value
// (ClassScope::Program), the skin libraries cleared and the built-in skins
// installed again, and the application folder res/ of the source tree (not
// the one below the working folder).
void resetClient();

// Loads res/skins/<name>.xml (or <root>skins/<name>.xml) and registers it
// under `name`; null (and a test failure) when the file does not parse.
std::shared_ptr<const rt::SkinLibrary> registerLibrary(const std::string& name,
                                                       const std::string& root = shippedRoot());

// The root (Main) on a stage of the given device pixels, with the game's
// tooltips installed as the program installs them: adding the root to the
// stage starts the facade ("GAME_INIT" and what the fixture registered for
// it). The fixture removes the root from the stage when it ends:
//   std::tie(stage, main) = testsupport::mainOnStage(800, 480);
std::pair<std::shared_ptr<rt::Stage>, std::shared_ptr<Main>> mainOnStage(int width, int height);

struct ClientOptions {
    // The resource root the configuration readers and the resource URLs
    // use (XmlConvertTool, GameConst::initUrl); empty leaves both as the
    // reset left them.
    std::string root = shippedRoot();
    // Skin libraries of <root>skins/ registered after the reset.
    std::vector<std::string> libraries;
};

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture() = default;
    explicit ClientFixture(ClientOptions options) : options_(std::move(options)) {}

    // resetClient(), then the root and the libraries of the options.
    void SetUp() override;
    // resetClient() and the resource root back to res/.
    void TearDown() override;

    const ClientOptions& options() const { return options_; }

private:
    ClientOptions options_;
};

}  // namespace testsupport

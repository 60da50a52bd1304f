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
// the root, no resource root at all, other resource addresses) says so in
// its options; what it adds beyond the reset stays in the fixture.
//
// What the wider fixtures share lives here too: the root (Main) on a stage
// and off it at the end, time on the manual clock, a connection to feed
// server frames to and read the requests back from, a recorder of
// notifications, sends through the facade, and the board shown on the
// stage. The HUD, scenes, boot, road and chat fixtures derive from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rt/mvc/Facade.h"

class Main;
class PacketBytes;

namespace rt {
class MemorySocket;
class SkinLibrary;
class Stage;
}  // namespace rt
namespace nettest {
struct ClientFrame;
}  // namespace nettest

namespace testsupport {

class NoteRecorder;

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
    // The resource addresses (GameConst::initUrl, from which the
    // configuration readers read too) start at the root's file URL, or at
    // the root's path as it is.
    enum class Addresses { FileUrl, Path };
    Addresses addresses = Addresses::FileUrl;
    // Skin libraries of <root>skins/ registered after the reset.
    std::vector<std::string> libraries{};
};

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture() = default;
    explicit ClientFixture(ClientOptions options) : options_(std::move(options)) {}

    // resetClient(), then the root, the addresses and the libraries of the
    // options.
    void SetUp() override;
    // The root off the stage, resetClient() and the resource root back to
    // res/.
    void TearDown() override;

    const ClientOptions& options() const { return options_; }

    // The root on a stage of that many device pixels (mainOnStage), into
    // `stage` and `main`.
    void putMainOnStage(int width, int height);
    // Time passes on the manual clock (timers, frames and loads on the way).
    static void advance(double ms);
    // `frames` steps of `ms` each on the manual clock.
    static void runFrames(int frames, double ms = 20);

    // A connection whose requests are read back: a memory socket behind a
    // registered, connected SocketProxy, into `socket`.
    void connect();
    // The server's frame of `op` with this body to the connection (its
    // commands run at once).
    void reply(uint16_t op, const PacketBytes& body);
    // The requests written since the last call, unscrambled (a broken frame
    // fails the test).
    std::vector<nettest::ClientFrame> requests();

    // A recorder of the notifications of these names, registered.
    static std::shared_ptr<NoteRecorder> recordNotes(std::vector<std::string> names,
                                                     std::string mediatorName = "TestNoteRecorder");

    // Sends through the facade, as the game's screens send.
    template <class B>
    requires(!std::is_void_v<B> &&
             !std::is_same_v<B, rt::UndeclaredBody>) static void send(const rt::Note<B>& note,
                                                                      std::type_identity_t<B> body) {
        rt::Facade::getInstance().send(note, std::move(body));
    }
    static void send(const rt::Note<void>& note) { rt::Facade::getInstance().send(note); }
    static void sendWithoutBody(rt::AnyNote note) { rt::Facade::getInstance().sendWithoutBody(note); }

    // The registered board of that class while it is on the stage, else null.
    template <class M>
    static std::shared_ptr<M> boardOnStage() {
        auto m = rt::find<M>();
        return m && m->isStage() ? m : nullptr;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Main> main;
    std::shared_ptr<rt::MemorySocket> socket;

private:
    ClientOptions options_;
};

}  // namespace testsupport

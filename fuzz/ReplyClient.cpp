/*
 * Builds a whole game client in memory and plays server frames into it. The constructor clears the
 * process-wide state, puts the game root on a stage and swaps its connection for one on a memory
 * socket; the destructor takes the registrations back. A caller constructs the client, calls
 * enter() to bring it into the city, then calls feed() for each frame, which goes through the
 * socket or opens a board. Each of these steps ends in advance(), which gives timers and tweens
 * the clock time they need.
 */
#include "ReplyClient.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ClientRun.h"
#include "GameLogic/GameConst/PacketTables.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "Main.h"
#include "ReplyBoards.h"
#include "ScenarioFrames.h"
#include "VO/GeneralCore.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/net/MemorySocket.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/sound/Sound.h"
#include "rt/tween/Tween.h"
#include "tool/XmlConvertTool.h"
#include "tool/bitmap/BitmapClipCacher.h"

namespace fuzz::replies {

namespace {

using Libraries = std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>>;

// The shipped skin libraries, read once.
const Libraries& shippedLibraries() {
    // The first client pays for the reading and later ones share the loaded libraries. A skins
    // folder that cannot be opened gives an empty list, since the iterator reports through ec, and
    // a file that does not load is left out.
    static const Libraries libraries = [] {
        Libraries out;
        const std::string res = std::string(GAME_SOURCE_DIR) + "/res/";
        XmlConvertTool::setResourceRoot(res);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(res + "skins", ec)) {
            if (entry.path().extension() != ".xml") continue;
            if (auto lib = rt::SkinLibrary::load(entry.path().string())) out.emplace_back(entry.path().stem(), lib);
        }
        return out;
    }();
    return libraries;
}

// The frame as the server writes it: int32 length, uint16 op, body.
std::vector<uint8_t> serverFrame(const Frame& f) {
    // The length counts the op and the body but not its own four bytes: a body of 3 bytes gives
    // length 5 and a frame of 9 bytes.
    const uint32_t length = uint32_t(2 + f.body.size());
    std::vector<uint8_t> out(4 + length);
    std::memcpy(out.data(), &length, 4);
    std::memcpy(out.data() + 4, &f.op, 2);
    // An empty vector may have a null data(), which memcpy must not be given even for zero bytes.
    if (!f.body.empty()) std::memcpy(out.data() + 6, f.body.data(), f.body.size());
    return out;
}

// The time the HUD takes to build after the login reply, with a frame to spare.
constexpr double kHudBuildMs = MainUIMediator::BUILD_DELAY_MS + 60;
// The time the city takes to stand after the enter answer.
constexpr double kSettleMs = 1000;
// The time a board takes to open, its tween included.
constexpr double kBoardOpenMs = 500;

}  // namespace

Client::Client() : platform_(std::make_unique<rt::RecordingPlatform>()) {
    // The program's files come from the shipped res/ whatever the working folder.
    rt::Folders::setApplication(std::string(GAME_SOURCE_DIR) + "/res");
    const auto& libraries = shippedLibraries();
    rt::Tween::killAll();
    rt::Runtime::get().reset(true);
    rt::Runtime::get().seedRandom(24);
    GameFacade::reset(ClassScope::Program);
    rt::AssetQueue::get().reset();
    BitmapClipCacher::instance().reset();
    rt::SoundSystem::resetToNull();
    rt::Platform::install(platform_.get());
    // The destructor unregisters the libraries by name, so every client has to register them
    // again.
    for (const auto& [name, lib] : libraries) rt::registerSkinLibrary(name, lib);
    PacketConst::SEND_COUNT = kSendCountOp;
    PacketConst::PREVENT_PLUG = kPreventPlugOp;

    stage_ = rt::make<rt::Stage>(1280, 720);
    stage_->addChild(rt::make<Main>());  // registers every class
    auto& facade = GameFacade::getInstance();
    // The proxy found under this name is shut down and removed first, so that the one on the
    // memory socket can take the same name.
    if (auto tcp = std::dynamic_pointer_cast<SocketProxy>(facade.removeProxy(SocketProxy::NAME))) tcp->unInit();
    socket_ = std::make_shared<rt::MemorySocket>();
    proxy_ = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket_);
    facade.registerProxy(proxy_);
    proxy_->conToServer("127.0.0.1", 1);
    // The memory socket has no peer to answer, so the connection is accepted by hand before any
    // frame is fed.
    socket_->acceptConnect();
}

Client::~Client() {
    proxy_->unInit();
    rt::SoundSystem::shutdown();
    ClientRun::end(stage_.get());
    for (const auto& [name, lib] : shippedLibraries()) rt::unregisterSkinLibrary(name);
    rt::Platform::install(nullptr);
    rt::SoundSystem::resetToNull();
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
}

// The login answers need the HUD's build time before the enter answers follow. If the demo could
// not be read, both lists are empty and only the time passes; inCity() is the check for that.
void Client::enter() {
    for (const Frame& f : loginFrames()) feed(f);
    advance(kHudBuildMs);
    for (const Frame& f : enterFrames()) feed(f);
    advance(kSettleMs);
}

void Client::feed(const Frame& frame) {
    if (frame.op == kOpenBoardOp) {
        // The row comes from one byte, so an input can name indexes 0 to 255. This path never
        // touches the socket and costs the board's opening time instead of 40 ms.
        openBoard(frame.body.empty() ? 0 : frame.body[0]);
        return;
    }
    socket_->feed(serverFrame(frame));
    advance(40);
}

void Client::openBoard(size_t index) {
    const auto& rows = boards();
    // The modulo makes any index valid as long as boards() has a row: with 10 rows, index 23 opens
    // row 3.
    rows[index % rows.size()].open();
    advance(kBoardOpenMs);
}

void Client::advance(double ms) {
    rt::Runtime::get().advance(ms);
    // Nobody reads what the client sends, so it is dropped at each step instead of piling up over
    // a long input.
    socket_->clearWritten();
}

bool Client::inCity() const {
    auto generals = rt::find<GeneralInfosProxy>();
    auto bag = rt::find<BackpackProxy>();
    auto hud = rt::find<MainUIMediator>();
    auto city = scenes::city();
    return generals && coreOf(*generals->selfGeneral()).lv > 0 && generals->teamGeneralArr() &&
           !generals->teamGeneralArr()->empty() && bag && bag->bagSize() > 0 && hud && hud->built() && city &&
           city->cityVo;
}

}  // namespace fuzz::replies

// Every reply reader of the client: a run of server frames (ReplyFrames.h)
// through the frame reassembly and the dispatch table of SocketProxy to the
// commands, mediators and proxies the boot command registers, on a whole
// client (the game root on a stage with the shipped skin libraries and
// tables), made anew for each input and ended through the program's
// ordered end. A body that is short, garbled or at the ends of the integer
// range gives at most a diagnostic line; nothing may crash, overflow, hang,
// leak or throw out of the dispatch.
#include <cstring>
#include <filesystem>
#include <memory>

#include "ClientRun.h"
#include "FuzzTarget.h"
#include "GameLogic/GameConst/PacketTables.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "Main.h"
#include "ReplyFrames.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/net/MemorySocket.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/sound/Sound.h"
#include "tool/XmlConvertTool.h"

namespace {

using Libraries = std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>>;

// The shipped skin libraries, read once.
const Libraries& shippedLibraries() {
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
std::vector<uint8_t> serverFrame(const fuzz::replies::Frame& f) {
    const uint32_t length = uint32_t(2 + f.body.size());
    std::vector<uint8_t> out(4 + length);
    std::memcpy(out.data(), &length, 4);
    std::memcpy(out.data() + 4, &f.op, 2);
    if (!f.body.empty()) std::memcpy(out.data() + 6, f.body.data(), f.body.size());
    return out;
}

}  // namespace

FUZZ_TARGET(replies) {
    fuzz::Quiet quiet;
    const auto& libraries = shippedLibraries();
    rt::Runtime::get().reset(true);
    GameFacade::reset(ClassScope::Program);
    rt::AssetQueue::get().reset();
    rt::SoundSystem::resetToNull();
    rt::RecordingPlatform platform;
    rt::Platform::install(&platform);
    for (const auto& [name, lib] : libraries) rt::registerSkinLibrary(name, lib);
    PacketConst::SEND_COUNT = fuzz::replies::kSendCountOp;
    PacketConst::PREVENT_PLUG = fuzz::replies::kPreventPlugOp;
    {
        auto stage = rt::make<rt::Stage>(1280, 720);
        stage->addChild(rt::make<Main>());  // registers every class
        auto& facade = GameFacade::getInstance();
        if (auto tcp = std::dynamic_pointer_cast<SocketProxy>(facade.removeProxy(SocketProxy::NAME))) tcp->unInit();
        auto socket = std::make_shared<rt::MemorySocket>();
        auto proxy = std::make_shared<SocketProxy>(SocketProxy::NAME, std::any{}, socket);
        facade.registerProxy(proxy);
        proxy->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        for (const auto& frame : fuzz::replies::frames(data, size)) {
            socket->feed(serverFrame(frame));
            rt::Runtime::get().advance(40);
            socket->clearWritten();
        }
        rt::Runtime::get().advance(1000);
        proxy->unInit();
        rt::SoundSystem::shutdown();
        ClientRun::end(stage.get());
    }
    for (const auto& [name, lib] : libraries) rt::unregisterSkinLibrary(name);
    rt::Platform::install(nullptr);
    rt::SoundSystem::resetToNull();
    PacketConst::SEND_COUNT = 0;
    PacketConst::PREVENT_PLUG = 0;
    return 0;
}

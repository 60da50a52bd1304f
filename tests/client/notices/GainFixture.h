#pragma once
// The gain notice and announcement replies on one facade: the chat store
// with its system-line command, the campaign's highest gate, the bag, the
// banner (built on a HUD stand-in with the shipped library, or not) and a
// recorder of what the replies and the banner send. Manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatBodies.h"
#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/Chat/Net/R_AffichePublicNoteCmd.h"
#include "GameMvc/Command/Chat/Net/R_BagAddItemInfoCmd.h"
#include "GameMvc/Command/Chat/XmlErrorInfoAddCmd.h"
#include "GameMvc/Mediator/Chat/PublicNotificationMediator.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"

namespace gain {

class GainTest : public testsupport::ClientFixture {
protected:
    // The banner's library registered (or, given none, not).
    explicit GainTest(std::vector<std::string> libraries = {PublicNotificationMediator::LIBRARY})
        : ClientFixture({.libraries = std::move(libraries)}) {}
    void SetUp() override {
        ClientFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        socket = testsupport::connectedSocket();
        f.registerProxy(chat = std::make_shared<ChatProxy>());
        f.registerProxy(gates = std::make_shared<MapGateProxy>());
        f.registerProxy(bag = std::make_shared<BackpackProxy>());
        bag->setBagSize(20);
        f.registerMediator(banner = std::make_shared<PublicNotificationMediator>());
        recorder = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::CHAT_CHANGE_MESSAGE.name, EventConst::SHOW_ALERT.name,
                                     EventConst::SYSTEM_MESSAGE_ADD.name, EventConst::XML_READ_ERROR_CHAT_ADD1.name});
        f.registerMediator(recorder);
        f.registerCommand<R_BagAddItemInfoCmd>(PacketConst::BAG_ADD_ITEM_INFO_R);
        f.registerCommand<R_AffichePublicNoteCmd>(PacketConst::AFFICHE_R);
        f.registerCommand<XmlErrorInfoAddCmd>(EventConst::XML_READ_ERROR_CHAT_ADD1);
        hud = rt::make<rt::Sprite>();
        trace.clear();  // the connection's lines
    }

    void reply(uint16_t op, const PacketBytes& body) { testsupport::feedReply(*socket, op, body); }
    // The banner built on the HUD stand-in.
    void build() { banner->startInit(hud); }
    static void advance(int64_t ms) { rt::Runtime::get().advance(ms); }
    std::vector<std::string> lines(int32_t channel) const { return testsupport::chatBodies(chat->lines(channel)); }

    testsupport::TraceCapture trace;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<ChatProxy> chat;
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<PublicNotificationMediator> banner;
    std::shared_ptr<testsupport::NoteRecorder> recorder;
    std::shared_ptr<rt::Sprite> hud;

private:
    nettest::PacketStateGuard guard_;
};

}  // namespace gain

/*
 * Prepares everything a board test needs, so that a test only has to fill in generals, bind a
 * board and drive it. SetUp loads the skins first, then registers proxies, commands and the
 * recorder on one facade, where game events and packet numbers alike are tied to their commands.
 * On the wire side, request() builds the bytes expected from a board and reply() builds a packet
 * as if received. What the boards announce is read back from the recorder.
 */
#pragma once
// The general boards on the shipped skins: a facade with the generals
// proxies and the boards' commands as the registry binds them, the tables
// of res/config, the skin libraries loaded through the asset queue, a
// stage with the tooltips, a memory socket for the requests, and a
// recorder of the notifications the boards send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/GeneralCommand/GeneralListInitCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_CardInfoCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_ChangeNameNeedInfoCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateRaptCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/S_ChangeGeneralNameCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/S_ChangeNameNeedInfoCmd.h"
#include "GameMvc/Command/GeneralCommand/SelectGeneralItemCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/General/HeroRenameBoardMediator.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "RuntimeRun.h"
#include "TraceCapture.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/XmlConvertTool.h"
#include "view/Item/EquipView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace generalstest {

inline const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

class GeneralsFixture : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The library name doubles as the file name: generalSwf is read from skins/generalSwf.xml.
        // bound() creates skins from generalSwf and heroRenameSwf, so both must be loaded before a
        // test calls it.
        for (const char* lib : {"generalSwf", "heroRenameSwf", "itemEffectSwf", "mainUISwf"})
            loaded(lib, std::string("skins/") + lib + ".xml");
        stage = rt::make<rt::Stage>(800, 480);
        ToolTip::init(*stage);
        auto& f = rt::Facade::getInstance();
        // The fixture keeps its own pointers to the proxies it registers, so a test fills and
        // reads the same objects that the facade holds.
        generals = std::make_shared<GeneralInfosProxy>();
        card = std::make_shared<PlayGeneralInfoProxy>();
        f.registerProxy(generals);
        f.registerProxy(card);
        f.registerCommand<GeneralListInitCmd>(EventConst::GENERALLIST_INIT);
        f.registerCommand<SelectGeneralItemCmd>(EventConst::GENERALLIST_SELECT_ITEM);
        f.registerCommand<R_CardInfoCmd>(PacketConst::CARD_INFO_R);
        f.registerCommand<R_ChangeNameNeedInfoCmd>(PacketConst::CHANGE_NAME_NEED_INFO_R);
        f.registerCommand<R_GeneralUpdateRaptCmd>(PacketConst::GENERAL_UPDATE_RAPT);
        f.registerCommand<S_ChangeNameNeedInfoCmd>(PacketConst::CHANGE_NAME_NEED_INFO_S);
        f.registerCommand<S_ChangeGeneralNameCmd>(PacketConst::CHANGE_GENERAL_NAME_S);
        // selections() reads GENERALLIST_SELECT_ITEM back from this recorder, so that name has to
        // stay in the list.
        log = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{
            "GENERALLIST_SELECT_ITEM", "GENERALLIST_INIT", "ITEM_MENU_INIT", "BACKPACK_SHOW", "HIDE_UI", "SHOW_UI",
            "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD", "RECHARGE_EVENT", "GENERAL_ITEM_CHANGE", "ADD_OR_REMOVE"});
        f.registerMediator(log);
        socket = testsupport::connectedSocket();
    }
    // Hides any open tip before the base class tears down, the reverse of SetUp, where the base
    // class goes first.
    void TearDown() override {
        ToolTip::hideTip();
        ClientFixture::TearDown();
    }

    static void run(double ms = 0) { testsupport::runFor(ms); }
    static void loaded(const std::string& name, const std::string& path) {
        testsupport::loadSkinLibrary(kRes, name, path);
    }

    // A general of the sample templates with the given id, level and class.
    static GeneralVOPtr general(int32_t id, uint32_t templ, const std::string& name, uint32_t lv = 10);
    // The player (id 1001) and two fighting generals, 1002 and 1003.
    void fightingThree();

    // Registers the board and binds its skin as the first "SHOW_UI" does,
    // then puts its view on the stage.
    template <class Board>
    std::shared_ptr<Board> bound(const char* skinClass) {
        auto board = std::make_shared<Board>();
        rt::Facade::getInstance().registerMediator(board);
        // The caller names only the class, so the library is found by trying: heroRenameSwf is
        // asked only if generalSwf gives null. A class present in both would come from generalSwf.
        auto skin = rt::createSkin("generalSwf", skinClass);
        if (!skin) skin = rt::createSkin("heroRenameSwf", skinClass);
        EXPECT_TRUE(skin) << skinClass;
        board->initUI(skin);
        stage->addChild(board->viewComponent());
        return board;
    }

    // The request `op` with the body `body`, sent with sequence index `index`.
    static std::vector<uint8_t> request(uint32_t op, const PacketBytes& body, int index) {
        // The sequence index is static, shared by all packets. It is set for this one frame and
        // then put back, so that building an expected request doesn't disturb the numbering of the
        // requests the boards send.
        const int saved = BasePacket::spIndex;
        BasePacket::spIndex = index;
        SendPacket p;
        p.writeBytes(std::span<const uint8_t>(body.bytes()));
        auto frame = p.toByteArray(op);
        BasePacket::spIndex = saved;
        // Copies the bytes out, so the result outlives the local frame and can be compared with
        // ==.
        return std::vector<uint8_t>(frame->data(), frame->data() + frame->length());
    }
    static RecvPacketPtr reply(uint16_t op, const PacketBytes& body) {
        const auto frame = body.frame(op);
        return std::make_shared<RecvPacket>(frame.data(), frame.size());
    }

    static std::string text(const rt::DisplayObject& cell, const char* name) {
        auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&cell);
        auto field = c ? std::dynamic_pointer_cast<rt::TextField>(c->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }
    // Lists the general ids of the recorded selections in the recorder's order. A note whose body
    // can't be read as that event's type is skipped, so the list can be shorter than the number of
    // notes.
    std::vector<int32_t> selections() const {
        std::vector<int32_t> out;
        for (const auto& n : log->named("GENERALLIST_SELECT_ITEM"))
            if (const auto* s = n->body(EventConst::GENERALLIST_SELECT_ITEM)) out.push_back(s->generalId);
        return out;
    }

    // As a member it is constructed before SetUp runs, so it already exists while the skins load.
    testsupport::TraceCapture trace;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<PlayGeneralInfoProxy> card;
    std::shared_ptr<testsupport::NoteRecorder> log;
    std::shared_ptr<rt::MemorySocket> socket;
    // Null until fightingThree() sets them to generals 1002 and 1003, so a test has to call that
    // before using them. The same pointers go into both the general list and the team list.
    GeneralVOPtr a, b;
};

}  // namespace generalstest

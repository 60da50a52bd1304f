/*
 * Puts item cells on a stage, taps them and lets a test read back what the tip shows and what the
 * game sends. A test usually makes a record with item(), shows it with cell() and presses it with
 * tap(). It then reads the tip through labels() and the text helpers, notes through the recorder,
 * and frames from the socket against the bytes request() builds. SetUp must have run first, since
 * the tip, the stage and the facade entries come from it. Some of the state is static and outlives
 * a test, so TearDown puts it back.
 */
#pragma once
// The item tip, its buttons and the item dialogs on the shipped skins: a
// facade with the generals proxy, the open string and the item requests as
// the registry binds them, the tables of res/config, the item, bag and
// main libraries loaded through the asset queue, a stage with the item
// tip, a memory socket for the requests and a recorder of what the tip and
// dialogs send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/Item/ItemMenuHandleViewChangeCmd.h"
#include "GameMvc/Command/Item/Net/ItemRequests.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "RuntimeRun.h"
#include "SampleCommander.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "VO/ChipItemVo.h"
#include "VO/EquipVo.h"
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
#include "tool/Assets.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "tool/XmlConvertTool.h"
#include "view/Item/ItemMenuView_Mobile.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemView.h"
#include "view/layout/ListView.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace itemstest {

inline const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

class ItemsFixture : public testsupport::ClientFixture {
protected:
    // The skin libraries come first because the item assets and the tip are built from them. The
    // tip also needs the stage, and the current general is set last, once its record is filled.
    void SetUp() override {
        ClientFixture::SetUp();
        for (const char* lib : {"itemEffectSwf", "backpackSwf", "mainUISwf"})
            loaded(lib, std::string("skins/") + lib + ".xml");
        Assets::setItemAssets();
        stage = rt::make<rt::Stage>(800, 480);
        // A plain pointer to a stage this fixture owns. TearDown sets it back to null so it does
        // not outlive its stage.
        GameConst::stage = stage.get();
        ItemTip::init(*stage);
        auto& f = rt::Facade::getInstance();
        generals = std::make_shared<GeneralInfosProxy>();
        f.registerProxy(generals);
        guide = std::make_shared<TaskGuideProxy>();
        guide->openStr = std::string(120, '1');
        f.registerProxy(guide);
        f.registerCommand<ItemMenuHandleViewChangeCmd>(EventConst::ITEM_MENU_HANDLE_CHANGE);
        f.registerCommand<S_ItemMoveCmd>(PacketConst::ITEM_MOVE_S);
        f.registerCommand<S_ItemRemoveCmd>(PacketConst::ITEM_REMOVE_S);
        f.registerCommand<S_ItemSplitCmd>(PacketConst::ITEM_SPLIT_S);
        f.registerCommand<S_ItemSaleCmd>(PacketConst::ITEM_SALE_S);
        f.registerCommand<S_ItemUseCmd>(PacketConst::ITEM_USE_S);
        f.registerProxy(std::make_shared<BackpackProxy>());
        f.registerProxy(std::make_shared<EquipmentProxy>());  // the chip inlay goes out through it
        // Tests read notes back by these names. shownBoards() depends on SHOW_UI being among them,
        // so a test for another note has to add its name here.
        log = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{
            "SHOW_UI", "ITEM_MOVE_S", "S_ITEM_REMOVE", "ITEM_SPLIT_S", "ITEM_SALE_S", "ITEM_USE_S", "CHIP_COMPOUND_S",
            "ITEM_REMOVE_INFO_CHANGE", "ITEM_BUY_SHOW", "ADD_OR_REMOVE"});
        f.registerMediator(log);
        socket = testsupport::connectedSocket();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with an unfilled commander.
        ASSERT_TRUE(testsupport::takeSampleCommander(*generals->selfGeneral()));
        generals->setCurrentGeneral(asGeneral(generals->selfGeneral()));
        ItemMenuView_Mobile::isShowStoreBtn = false;
    }
    void TearDown() override {
        // Lets go of the cell holders while the rest of the client is still up, before the base
        // fixture takes it down.
        cells.clear();
        ItemMenuView_Mobile::isShowStoreBtn = false;
        GameConst::stage = nullptr;
        ClientFixture::TearDown();
    }

    static void run(double ms = 0) { testsupport::runFor(ms); }
    static void loaded(const std::string& name, const std::string& path) {
        testsupport::loadSkinLibrary(kRes, name, path);
    }

    // An item of the catalogues (kind 1 items, 2 equipment, 3 chips) in a
    // container at a grid.
    template <class T = ItemVo>
    static std::shared_ptr<T> item(int32_t id, int32_t kind, int32_t container = 1, int32_t index = 0) {
        // The cast fails both when the id is unknown and when the kind yields a type other than T,
        // so T has to match the kind.
        auto record = std::dynamic_pointer_cast<T>(ItemXmlUtil::createItemById(id, kind));
        EXPECT_TRUE(record) << id;
        // The failure is already recorded above. A blank record is returned so that the test can
        // go on without a null pointer.
        if (!record) return std::make_shared<T>();
        record->containerType = container;
        record->index = index;
        record->currentStack = 1;
        return record;
    }
    // A cell on the stage at (x, y) showing the item.
    ItemView& cell(const ItemVoPtr& shown, double x = 100, double y = 300) {
        // Each cell gets its own holder at the stage origin. Both the stage and the cells list
        // keep it, so the returned reference stays good until TearDown.
        auto holder = rt::make<rt::Sprite>();
        stage->addChild(holder);
        auto view = rt::make<ItemView>(shown);
        view->setPosition(x, y);
        holder->addChild(view);
        cells.push_back(holder);
        return *view;
    }
    void tap(ItemView& view) {
        // Aims at the middle of the cell. An unscaled cell of 40 by 40 at (100, 300) is pressed at
        // (120, 320).
        auto p = view.localToGlobal({view.width() / 2, view.height() / 2});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
    static ItemTip& tip() { return *ItemTip::instance(); }
    static std::string text(const rt::DisplayObjectContainer& view, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(view.getChildByName(name));
        // The marker keeps a missing field, or a child that is no text field, apart from a field
        // whose text is empty.
        return field ? field->text() : "<none>";
    }
    static std::string html(const rt::DisplayObjectContainer& view, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(view.getChildByName(name));
        std::string out = field ? field->htmlText() : "<none>";
        // Lowers the letters A to Z throughout, in the text as well as in the tags, so expected
        // strings must be written in lower case. Other bytes, such as those of Chinese text, stay
        // as they are.
        for (auto& c : out)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return out;
    }
    static std::shared_ptr<rt::DisplayObjectContainer> box(const rt::DisplayObjectContainer& view, const char* name) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view.getChildByName(name));
    }
    static int frameOf(const rt::DisplayObjectContainer& view, const char* name) {
        auto c = std::dynamic_pointer_cast<rt::MovieClip>(view.getChildByName(name));
        // Frames count from 1, so -1 cannot be mistaken for a real one.
        return c ? c->currentFrame() : -1;
    }
    static bool shows(const rt::DisplayObjectContainer& view, const char* name) {
        auto c = view.getChildByName(name);
        // Looks at the child's own flag; a hidden parent does not make this false.
        return c && c->visible();
    }
    // The labels of the tip's button row, in order.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        // A tip without a menu gives an empty list, the same as a menu without buttons.
        if (auto* menu = tip().menu())
            for (const auto& b : menu->buttons()) out.push_back(menu->labelOf(*b));
        return out;
    }
    static std::string action(int position) {
        // Positions count from 0. For a text "a,b,c", position 1 gives "b" and position 3 gives an
        // empty string.
        auto list = StringTool::split(InfoXmlUtild::getClientInfo(ItemMenuView_Mobile::ACTIONS_TEXT), ",");
        return position < int(list.size()) ? list[size_t(position)] : "";
    }
    static std::vector<uint8_t> request(uint32_t op, const PacketBytes& body, int index) {
        const int saved = BasePacket::spIndex;
        // The packet index is shared by all packets, so it is borrowed for this frame and put back
        // afterwards. Otherwise building an expected frame would shift the index of the next real
        // request.
        BasePacket::spIndex = index;
        SendPacket p;
        p.writeBytes(std::span<const uint8_t>(body.bytes()));
        auto frame = p.toByteArray(op);
        BasePacket::spIndex = saved;
        return std::vector<uint8_t>(frame->data(), frame->data() + frame->length());
    }
    // What the tip's item ran through "SHOW_UI": the descriptor's skin.
    std::vector<std::string> shownBoards() const {
        std::vector<std::string> out;
        // Keeps the order in which the boards were asked for. A request without a descriptor is
        // listed as "?", so it still counts.
        for (const auto& n : log->named("SHOW_UI"))
            if (const auto* w = n->body(EventConst::SHOW_UI)) out.push_back(w->uiConst ? w->uiConst->skinName : "?");
        return out;
    }

    testsupport::TraceCapture trace;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<TaskGuideProxy> guide;
    std::shared_ptr<testsupport::NoteRecorder> log;
    std::shared_ptr<rt::MemorySocket> socket;
    std::vector<std::shared_ptr<rt::Sprite>> cells;
};

}  // namespace itemstest

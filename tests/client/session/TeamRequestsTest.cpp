// The team's requests byte for byte (the formation, roster and training
// senders), the formation request's guard during the tutorial's drag step,
// and the pushed player values that redraw the team board.
#include "SessionFixture.h"

#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/DepartmentCommand/FormationCommand/Net/S_FormationInCmd.h"
#include "GameMvc/Command/DepartmentCommand/FormationCommand/Net/S_FormationOutCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralAddPositionCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralExchangePosCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralListRemoveCmd.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

using namespace session;

namespace {

using Bytes = std::vector<uint8_t>;

// Registers the senders under test and the hometown proxy on top of the session fixture, so a
// request sent through the facade ends up as bytes in requests().
class TeamRequests : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto& f = GameFacade::getInstance();
        f.registerCommand<S_FormationInCmd>(PacketConst::FORMATION_IN_S);
        f.registerCommand<S_FormationOutCmd>(PacketConst::FORMATION_OUT_S);
        f.registerCommand<S_GeneralExchangePosCmd>(PacketConst::GENERAL_EXCHANGE_POS_S);
        f.registerCommand<S_GeneralListRemoveCmd>(PacketConst::GENERALLIST_REMOVE_S);
        f.registerCommand<S_GeneralAddPositionCmd>(PacketConst::GENERAL_ADD_POSITION_S);
        home = std::make_shared<HometownProxy>();
        f.registerProxy(home);
        // Empties the list of whatever the setup sent, so that each test counts from zero.
        requests();
    }
    // Puts the tutorial on guide `id` at one step of `type`.
    void guideAt(int32_t id, int32_t type) {
        // The proxy is looked up rather than created, so a test that wants a clean tutorial must
        // register a new one before calling this.
        auto guide = rt::find<TaskGuideProxy>();
        auto step = std::make_shared<YoungGuideVO>();
        step->type = type;
        guide->addStep(step, 0);
        guide->setTaskStep(0);
        guide->setRun(true);
        guide->setCurrentGuideID(id);
    }
    void send(int32_t seat, int32_t id) {
        GameFacade::getInstance().send(PacketConst::FORMATION_IN_S, FormationInRequest{seat, id});
    }
    std::shared_ptr<HometownProxy> home;
};

// Sends each request once and compares op and body in sending order. The field order of a request
// struct is not always that of the wire: FormationInRequest{3, 1004} holds the seat first, but
// 1004 goes out before 3.
TEST_F(TeamRequests, EveryRequestByteForByte) {
    auto& f = GameFacade::getInstance();
    f.send(PacketConst::FORMATION_IN_S, FormationInRequest{3, 1004});
    f.send(PacketConst::FORMATION_OUT_S, FormationOutRequest{1002, 2});
    f.send(PacketConst::GENERAL_EXCHANGE_POS_S, GeneralExchangeRequest{1, 1002, 1003});
    f.send(PacketConst::GENERALLIST_REMOVE_S, int32_t(1003));
    f.send(PacketConst::GENERAL_ADD_POSITION_S);
    // Both training requests share op 396 and differ in the leading kind byte, 1 for in and 2 for
    // out. The seat is a single byte when going in but a full int when coming out.
    home->trainIn(1004, 2);
    home->trainOut(3);
    const std::vector<std::pair<uint32_t, Bytes>> expected = {
        {261, PacketBytes().i32(1004).i32(3).bytes()},            // general id, then seat number
        {298, PacketBytes().i32(1002).i32(2).bytes()},            // general id, roster place
        {286, PacketBytes().i32(1).i32(1002).i32(1003).bytes()},  // kind, id, other id
        {289, PacketBytes().i32(1003).bytes()},
        {302, Bytes{}},
        {396, PacketBytes().i8(1).i32(1004).i8(2).bytes()},
        {396, PacketBytes().i8(2).i32(3).bytes()},
    };
    const auto sent = requests();
    // Stops the test on a different count, because the loop indexes expected by the position in
    // sent.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].op, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

// While guide 7 or 20011 waits on its drag step, only seat number 8 goes
// out; another seat plays the step to the driver again.
TEST_F(TeamRequests, TheDragStepOfTheFormationGuidesLetsOnlySeatEightThrough) {
    struct Case {
        int32_t guide, stepType, seat;
        bool sent;
    };
    // The first four rows hold the step back or let it through by seat. The other three each break
    // one condition, with another step type, another guide or no guide at all, and seat 3 then
    // goes out as usual.
    const Case cases[] = {
        {7, 99, 8, true}, {7, 99, 3, false}, {20011, 99, 8, true}, {20011, 99, 1, false},
        {7, 98, 3, true}, {9, 99, 3, true},  {0, 99, 3, true},
    };
    auto replays = record({EventConst::DO_STUDY});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guide) + " " + std::to_string(c.stepType) + " " + std::to_string(c.seat));
        // A new proxy replaces the one from the case before, so its step and guide id do not carry
        // over. The row with guide 0 keeps this proxy without a step.
        GameFacade::getInstance().registerProxy(std::make_shared<TaskGuideProxy>());
        if (c.guide) guideAt(c.guide, c.stepType);
        // Drops any note raised while the guide was being set up, so the count below belongs to
        // the send alone.
        replays->notes.clear();
        send(c.seat, 1004);
        const auto sent = requests();
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent && !sent.empty()) {
            EXPECT_EQ(sent[0].body, PacketBytes().i32(1004).i32(c.seat).bytes());
        }
        // Exactly one of the two happens: either the request goes out, or DO_STUDY is sent once
        // and nothing reaches the server.
        EXPECT_EQ(replays->notes.size(), c.sent ? 0u : 1u) << "the step starts again";
    }
}

// Op 272: a new formation size redraws the formation tab once it has its
// page.
TEST_F(TeamRequests, PushedValuesRedrawTheBuiltFormationTab) {
    auto& f = GameFacade::getInstance();
    auto tab = std::make_shared<HometownFormationMediator>();
    f.registerMediator(tab);
    f.registerProxy(std::make_shared<FormationProxy>());
    // The kind byte decides how the value after it is read: kind 14 carries the formation size as
    // one byte, kind 2 in the next test carries the VIP level as an int.
    receive(PacketConst::UPDATE_SELE, PacketBytes().boolean(false).i8(14).i8(4));
    // The size is stored even though there is no page to draw it on.
    EXPECT_EQ(rt::find<FormationProxy>()->curFormationNum, 4);
    EXPECT_FALSE(tab->hasComponent()) << "a tab without its page is left alone";

    // A bare sprite is enough, because the tab finds its text field by the name formationNumText.
    auto page = rt::make<rt::Sprite>();
    auto count = rt::make<rt::TextField>();
    count->setName("formationNumText");
    page->addChild(count);
    tab->init(page);
    // The size changes from 4 to 5, so the text below cannot come from the drawing done in init.
    receive(PacketConst::UPDATE_SELE, PacketBytes().boolean(false).i8(14).i8(5));
    EXPECT_EQ(count->text(), "上阵武将:1/5");
}

// Op 272 kind 2: a new VIP level redraws the add button of the built board
// (six places: the limit of VIP 0, below that of VIP 2).
TEST_F(TeamRequests, ANewVipLevelRedrawsTheAddButton) {
    // The skin must be registered under this name before createSkin asks for it. It is loaded from
    // the source tree, so the test depends on the real layout file.
    rt::registerSkinLibrary("hometownSwf",
                            rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/hometownSwf.xml"));
    auto board = std::make_shared<GeneralHometownMediator>();
    GameFacade::getInstance().registerMediator(board);
    // Set before initUI, since the button takes its first state from the count while the board is
    // being built.
    generals->teamTotalNum = 6;
    board->initUI(rt::createSkin("hometownSwf", "hometownSkin"));
    // The checks below go through the button pointer, so a skin without it has to stop the test
    // here.
    ASSERT_TRUE(board->hasComponent() && board->addBtn());
    EXPECT_FALSE(board->addBtn()->filters().empty()) << "grey at VIP 0's limit";
    // Only the level is pushed and the count stays at six, so the colour can return only if the
    // handler redraws the button.
    receive(PacketConst::UPDATE_SELE, PacketBytes().boolean(false).i8(2).i32(2));
    EXPECT_TRUE(board->addBtn()->filters().empty()) << "VIP 2 allows seven";
    EXPECT_EQ(board->addBtnTip(), "");
}

}  // namespace

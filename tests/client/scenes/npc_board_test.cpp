// The NPC function board: shown by the NPC's notification with its name,
// talk and function rows, and what each function type opens or sends.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "HudFixture.h"
#include "VO/GeneralVO.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/comm/ComboList.h"

namespace hud {
namespace {

// Puts an NPC record on the board and feeds function records to the board's act method, then looks
// at what leaves through the facade. A listening mediator collects the boards asked for in one
// list and the names of other notes in a second. The fixture loads the board's skin, shows the HUD
// and then registers that listener. Boards are compared by the address of their descriptor, so an
// expectation names the very constant that must be opened.
class Opened : public rt::Mediator {
public:
    Opened() : rt::Mediator("HudTestOpened") {}
    std::vector<std::string> listNotificationInterests() const override {
        return {EventConst::SHOW_UI.name, PacketConst::CORPS_BATTLE_JOIN_S.name};
    }
    void handleNotification(const rt::Notification& n) override {
        // A board can be asked for with a wrapper or with a bare descriptor pointer, and both end
        // in the same list. A note with neither body, such as the corps battle request, is kept by
        // name.
        if (const auto* w = n.body(EventConst::SHOW_UI)) boards.push_back(w->uiConst);
        else if (const auto* b = n.bodyAs<const BoardDescriptor*>()) boards.push_back(*b);
        else names.push_back(n.name);
    }
    std::vector<const BoardDescriptor*> boards;
    std::vector<std::string> names;
};

class NpcBoardTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        rt::registerSkinLibrary(NpcBoardMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/npcBoardSwf.xml"));
        showHud();
        // Registered after the HUD is shown, so boards requested during that call do not enter the
        // lists.
        opened = std::make_shared<Opened>();
        rt::Facade::getInstance().registerMediator(opened);
    }
    std::shared_ptr<Opened> opened;
};

// The id identifies the row on the board, while the type decides what a click does. The two are
// independent, and the argument is the same for each function built here.
std::shared_ptr<FuncVO> func(int32_t id, int32_t type, const std::string& label) {
    auto f = std::make_shared<FuncVO>();
    f->id = id;
    f->type = type;
    f->args = {"3"};
    f->setLabel(label);
    return f;
}

}  // namespace

TEST_F(NpcBoardTest, TheNpcsNotificationShowsTheBoardWithNameTalkAndFunctions) {
    auto npc = std::make_shared<GeneralVO>();
    npc->id = 9001;
    npc->name = "军需官";
    npc->desc = "需要补给吗?";
    // The second function has id 2 and type 5, so finding a row under 2 below shows that rows are
    // looked up by id.
    npc->funcs = {func(1, 1, "商店"), func(2, 5, "任务")};
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::NPC_BOARD_CONST, EventConst::NPC_BOARD_INIT, npc));
    advance(200);
    auto board = rt::find<NpcBoardMediator>();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->npcData(), npc);
    auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(board->viewComponent().get());
    ASSERT_TRUE(skin);
    auto* name = dynamic_cast<rt::TextField*>(skin->getChildByName("nameText").get());
    ASSERT_TRUE(name);
    // Looks for the name inside the text, so other characters around it do not fail the check.
    EXPECT_NE(name->text().find("军需官"), std::string::npos);
    EXPECT_TRUE(board->getFunItemById(1));
    EXPECT_TRUE(board->getFunItemById(2));
    EXPECT_GE(board->minHeight(), 1);
}

// Calls act directly, without showing the board or clicking a row, so the outcome rests on the
// function record alone.
TEST_F(NpcBoardTest, EachFunctionTypeOpensItsBoardOrSendsItsRequest) {
    auto board = rt::find<NpcBoardMediator>();
    ASSERT_TRUE(board);
    // Several types may share a board: 1 and 4 both open the store, 8 and 109 both the mall.
    const std::vector<std::pair<int32_t, const BoardDescriptor*>> opens = {
        {1, &GameConst::STOREVIEW_CONST},         {4, &GameConst::STOREVIEW_CONST},
        {3, &GameConst::HOMETOWN_CONST},          {5, &GameConst::TASK_BOARD_CONST},
        {8, &GameConst::MALLVIEW_CONST},          {102, &GameConst::ARMY_FIGHT_SIGN_CONST},
        {106, &GameConst::LOTTEYR_CONST},         {107, &GameConst::MOUNT_CONST},
        {108, &GameConst::MILITARY_RANK_CONST},   {109, &GameConst::MALLVIEW_CONST},
        {110, &GameConst::ACTIVITY_MAIN_CONST},   {111, &GameConst::CORPS_CONST},
        {112, &GameConst::EQUIPMENT_CONST},       {113, &GameConst::READ_EMAIL_CONST},
        {114, &GameConst::RANK_LIST_BOARD_CONST},
    };
    for (const auto& [type, expected] : opens) {
        // Emptied for each type; otherwise a type that opens nothing would pass on the board left
        // by the one before.
        opened->boards.clear();
        board->act(*func(1, type, "f"));
        ASSERT_FALSE(opened->boards.empty()) << type;
        EXPECT_EQ(opened->boards.back(), expected) << type;
    }
    // Type 9 opens two boards, and comparing the whole list fixes their order as well.
    opened->boards.clear();
    board->act(*func(1, 9, "f"));
    EXPECT_EQ(opened->boards,
              (std::vector<const BoardDescriptor*>{&GameConst::FORGOING_CONST, &GameConst::GENERALLISTINFO_CONST}));
    opened->boards.clear();
    board->act(*func(1, 103, "f"));
    EXPECT_TRUE(opened->boards.empty());
    // The names are not cleared anywhere in this test, so the single entry also shows that none of
    // the types tried before sent this request.
    EXPECT_EQ(opened->names, (std::vector<std::string>{PacketConst::CORPS_BATTLE_JOIN_S.name}));
    // These types open no board, and 999 stands for one that the board does not know.
    for (int32_t type : {2, 6, 7, 101, 104, 105, 999}) {
        board->act(*func(1, type, "f"));
        EXPECT_TRUE(opened->boards.empty()) << type;
    }
}

}  // namespace hud

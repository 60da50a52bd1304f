/*
 * Extends the chat fixture with a real root on a stage, so that the chat board and the mini chat
 * can be opened and used as windows. SetUp installs the platform, registers the start command,
 * puts the root on the stage, connects again and only then registers the two mediators. Tests call
 * open() first, then sendText() and outputText(); settle() runs the frames that loading and
 * follow-up work need.
 */
#include "ChatWindowFixture.h"

#include "ClientFixture.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/DisplayCommand/ChangeCompParentContainerCmd.h"
#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"
#include "GameMvc/Command/DisplayCommand/HideUICmd.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Runtime.h"
#include "rt/text/TextField.h"
#include "view/GameRoot.h"

namespace testsupport {

namespace {

// Stands in for the game's start-up with just the parts that windows need. The notification must
// carry the GameRoot, as its body is dereferenced unchecked.
class WindowInit : public rt::Command {
public:
    void execute(const rt::Notification& n) override {
        auto root = *n.bodyAs<std::shared_ptr<GameRoot>>();
        auto& f = facade();
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<HideUICmd>(EventConst::HIDE_UI);
        f.registerCommand<ChangeDisplayListCmd>(EventConst::ADD_OR_REMOVE);
        f.registerCommand<ChangeCompParentContainerCmd>(EventConst::CHANGE_COMP_PARENT_CONTAINER);
    }
};

}  // namespace

void ChatWindowFixture::SetUp() {
    ChatFixture::SetUp();
    rt::Platform::install(&platform);
    auto& f = GameFacade::getInstance();
    // Registered before the root goes on the stage, so that GAME_INIT finds its command during the
    // start.
    f.registerCommand<WindowInit>(EventConst::GAME_INIT);
    putMainOnStage(800, 480);
    connect();  // the root's start closed the first connection
    f.registerMediator(board = std::make_shared<ChatMobileMediator>());
    f.registerMediator(mini = std::make_shared<MiniChatMediator>());
    // A second recorder under its own name, separate from the one that redraws() reads and clears.
    sent = recordNotes({EventConst::CHAT_CHANGE_CHANNEL.name, EventConst::CHAT_PLAYER_MENU_SHOW.name,
                        EventConst::OPEN_SECRETARY_OPENUI_CMD.name, PacketConst::CORPS_LIST_OPERATION_S.name,
                        PacketConst::GM_SEND_MESSAGE_S.name},
                       "ChatWindowNotes");
}

void ChatWindowFixture::TearDown() {
    ChatFixture::TearDown();
    // Comes last, so the base teardown still has a platform; the installed pointer refers to a
    // member of this fixture and must not outlive it.
    rt::Platform::install(nullptr);
}

void ChatWindowFixture::settle() { runFrames(10); }

void ChatWindowFixture::open() {
    rt::Facade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST));
    settle();
}

void ChatWindowFixture::sendText(const std::string& text) {
    // Needs an opened board. A failed assertion leaves only this helper, and the calling test runs
    // on.
    ASSERT_TRUE(board->input());
    board->input()->setText(text);
    // Calls the handler directly, so no touch passes through the stage.
    board->sendHandle();
}

std::string ChatWindowFixture::outputText() const { return board->output() ? board->output()->text() : std::string(); }

}  // namespace testsupport

// The player menu of chat names on the display tree: a tapped name in the
// chat window opens it beside the tap, its entries by the player's server,
// what each entry sends, where it stands near the stage's bottom, and its
// closing at the second stage tap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChatWindowFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/RoomBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/Chat/ChatMenuMediator.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "view/comm/ComboList.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace chattest {
namespace {

// Looks the expected texts up by id in the same client info that the menu's labels are compared
// with, so a reworded text does not break these tests while a wrong or missing entry does.
std::vector<std::string> labels(const std::vector<uint32_t>& ids) {
    std::vector<std::string> out;
    for (uint32_t id : ids) out.push_back(InfoXmlUtild::getClientInfo(id));
    return out;
}

// Adds the menu mediator and a recorder of outgoing notes to the chat window fixture. Tests open
// the menu either directly through showAt or by tapping a real link in the window, then read the
// recorder for what an entry sent.
class ChatMenu : public ChatWindowTest {
protected:
    void SetUp() override {
        ChatWindowTest::SetUp();
        auto& f = GameFacade::getInstance();
        f.registerMediator(menu = std::make_shared<ChatMenuMediator>());
        // Only the notes named here are recorded. A check that nothing was sent therefore covers
        // these six alone, and an entry with a new kind of note needs its name added to the list.
        out = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{PacketConst::CARD_INFO_S.name, PacketConst::COPY_CARD_INFO_S.name,
                                     PacketConst::FRIEND_ADD_S.name, PacketConst::CORPS_INVITED_S.name,
                                     EventConst::SHOW_UI.name, EventConst::HIDE_UI.name},
            "ChatMenuOut");
        f.registerMediator(out);
        holder = rt::make<rt::Sprite>();
        // The holder has to be on the stage: entry positions are taken in stage coordinates, and
        // stage taps must be able to hit the menu placed inside it.
        stage->addChild(holder);
    }
    // The menu for a name as a link tap asks for it, with the pointer at (x, y).
    void showAt(double x, double y, const std::string& name, std::optional<std::string> server, int type = 1) {
        // The request has no coordinates of its own, so the pointer has to be moved before the
        // request is sent.
        stage->pointerMove(x, y);
        PlayerMenuRequest request;
        request.Name = name;
        request.Sever = std::move(server);
        request.type = type;
        request.skin = holder;
        rt::Facade::getInstance().send(EventConst::CHAT_PLAYER_MENU_SHOW, request);
    }
    void tapStage(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
        settle();
    }
    // Taps the entry with that text.
    void tapEntry(uint32_t id) {
        // Entries are found by text because their index depends on the server. Entry 202 is at
        // index 2 for a name of the own server but at index 1 for another server, where 201 is
        // missing.
        const auto entries = menu->entries();
        const std::string wanted = InfoXmlUtild::getClientInfo(id);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == wanted) {
                // The tap goes to the centre of the entry's bounds in stage coordinates, so it
                // passes through real hit testing instead of calling the action directly.
                const rt::Rect r = menu->menu()->getItemAt(int(i))->getBounds(stage.get());
                return tapStage(r.x + r.width / 2, r.y + r.height / 2);
            }
        // This failure does not end the test; the checks after the call still run and may fail as
        // a consequence.
        ADD_FAILURE() << "no entry " << id;
    }

    std::shared_ptr<ChatMenuMediator> menu;
    std::shared_ptr<testsupport::NoteRecorder> out;
    std::shared_ptr<rt::Sprite> holder;
};

TEST_F(ChatMenu, EntriesFollowTheServerOfTheName) {
    const auto own = labels({200, 201, 202, 204, 205, 206});
    struct Case {
        const char* what;
        std::optional<std::string> server;
        std::vector<std::string> entries;
    };
    // A missing server and the own server "s1" give the same full list, while "s9" leaves just 200
    // and 202. The three showings follow one another without closing, so each also checks that the
    // old entries are replaced.
    for (const Case& c :
         {Case{"a world line: no server", std::nullopt, own}, Case{"a team line of the own server", "s1", own},
          Case{"a team line of another server", "s9", labels({200, 202})}}) {
        showAt(100, 100, "Tom", c.server);
        EXPECT_EQ(menu->entries(), c.entries) << c.what;
        EXPECT_TRUE(menu->isOpen()) << c.what;
        EXPECT_EQ(menu->menu()->parent(), holder.get()) << "a second showing moves the same menu";
    }
}

TEST_F(ChatMenu, EachEntrySendsItsAction) {
    // The menu is shown afresh before each entry, which sets the name and server that the entry
    // then uses. The markup in this name must reach the packet unescaped.
    showAt(100, 100, "<i>Tom", std::nullopt);
    tapEntry(200);
    EXPECT_EQ(out->bodies(PacketConst::CARD_INFO_S), std::vector<std::string>{"<i>Tom"}) << "the name as received";
    showAt(100, 100, "Tom", "s9");
    tapEntry(200);
    // The same entry 200 sends a different packet once a server is given: the name alone is not
    // enough there, so the server travels with it.
    const auto copy = out->last(PacketConst::COPY_CARD_INFO_S);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->serverName, "s9");
    EXPECT_EQ(copy->name, "Tom");

    showAt(100, 100, "Tom", std::nullopt);
    tapEntry(201);
    showAt(100, 100, "Tom", std::nullopt);
    tapEntry(206);
    // Entries 201 and 206 share one packet and differ in the list type, so the order of the two
    // taps decides which body is which.
    const auto adds = out->bodies(PacketConst::FRIEND_ADD_S);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[0].listType, FriendAddBody::FRIENDS);
    EXPECT_EQ(adds[1].listType, FriendAddBody::BLACKLIST);
    EXPECT_EQ(adds[1].name, "Tom");

    showAt(100, 100, "Tom", std::nullopt);
    tapEntry(205);
    EXPECT_EQ(out->bodies(PacketConst::CORPS_INVITED_S), std::vector<std::string>{"Tom"});

    // Clearing first makes index 0 below the first window request that this whisper entry caused.
    out->clear();
    showAt(100, 100, "Tom", "s9");
    tapEntry(202);
    auto whisper = out->bodies(EventConst::SHOW_UI);
    ASSERT_FALSE(whisper.empty());
    EXPECT_EQ(whisper[0].uiConst, &GameConst::CHAT_MOBILE_CONST);
    EXPECT_EQ(whisper[0].event, EventConst::CHAT_WHISPER_SHOW.name);
    ASSERT_TRUE(whisper[0].param);
    const auto* prepared = whisper[0].param->as<WhisperShow>();
    ASSERT_TRUE(prepared);
    // The prepared text ends with a space, so that what the player types next is separated from
    // the name.
    EXPECT_EQ(prepared->text, "/Tom ");
    EXPECT_EQ(prepared->server, std::optional<std::string>("s9"));

    out->clear();
    showAt(100, 100, "Tom", std::nullopt, 2);
    tapEntry(204);
    const auto mail = out->bodies(EventConst::SHOW_UI);
    ASSERT_FALSE(mail.empty());
    EXPECT_EQ(mail[0].uiConst, &GameConst::READ_EMAIL_CONST);
    EXPECT_EQ(mail[0].event, EventConst::SEND_EMAIL_INIT.name);
    EXPECT_EQ(out->bodies(EventConst::HIDE_UI), std::vector<std::string>{"ChatMobileMediator"})
        << "also from the mini chat";
}

TEST_F(ChatMenu, ItClosesAtTheSecondStageTap) {
    // showAt sends a note without touching the stage, so the menu has not yet seen a tap. The next
    // line supplies the one that normally comes with opening it.
    showAt(100, 100, "Tom", std::nullopt);
    tapStage(600, 300);  // the tap that opened it
    EXPECT_TRUE(menu->isOpen());
    tapStage(600, 300);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(out->notes.empty());

    // A tapped name in the chat window: the link's own tap is the first.
    open();
    board->output()->setHtmlText("<a href=\"event:Tom\">Tom</a> 说: hi");
    settle();
    const rt::Point at = board->output()->localToGlobal({6, 8});
    // Makes sure that the point (6, 8) really lies on the link before it is tapped; a change of
    // font or margin then fails here and not in the menu checks.
    ASSERT_EQ(board->output()->linkAt(6, 8), "event:Tom");
    tapStage(at.x, at.y);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->targetName(), "Tom");
    EXPECT_EQ(menu->menu()->parent(), board->viewComponent().get()) << "inside the window";
    // The menu's x is in the window's own coordinates, so the stage point of the tap is converted
    // back before the gap is added.
    EXPECT_EQ(menu->menu()->x(), board->viewComponent()->globalToLocal(at).x + ChatMenuMediator::TAP_GAP);
    tapEntry(201);
    EXPECT_FALSE(menu->isOpen()) << "an entry is the second tap";
    EXPECT_EQ(out->count(PacketConst::FRIEND_ADD_S), 1u);
}

TEST_F(ChatMenu, NearTheBottomItsBottomMeetsTheTap) {
    struct Case {
        double tapY, height, bottom;
        bool chatWindow;
        double y;
    };
    // The menu stays at the tap while tap plus height does not exceed the bottom: 330 + 150 = 480
    // still fits, but 331 + 150 = 481 does not, so it moves up to 331 - 150 = 181. With a bottom
    // of 200 the result is 100 - 150 = -50, which is raised to 0 for the chat window and left
    // negative otherwise.
    for (const Case& c :
         {Case{100, 150, 480, true, 100}, Case{330, 150, 480, true, 330}, Case{331, 150, 480, true, 181},
          Case{100, 150, 200, true, 0}, Case{100, 150, 200, false, -50}})
        EXPECT_EQ(ChatMenuMediator::placeY(c.tapY, c.height, c.bottom, c.chatWindow), c.y)
            << c.tapY << " " << c.height << " " << c.bottom << " " << c.chatWindow;
}

}  // namespace
}  // namespace chattest

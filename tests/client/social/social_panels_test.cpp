// The friend views on the display tree: the friends list docked in the chat
// window (folding, rows bound to the friend list, the entry menu by state
// and scene, its placement, every option's requests byte for byte), and the
// friend picker that the mail form places (tabs, the hand-over of a tapped
// entry, moving to another container).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SocialPickerBody.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/social/SocialMobileMediator.h"
#include "GameMvc/Mediator/social/SocialMobileMediator1.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "SocialBytes.h"
#include "VO/GeneralVO.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "view/comm/ComboList.h"
#include "view/layout/VList.h"
#include "view/social/SocialMobileListCell.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// Feeds friend replies in as bytes and checks what the docked list and the picker then show, send
// and announce. SetUp gives all tests the same four entries; a test opens a view, taps it, and
// compares rows, packets and notes. Packets come from requests(), which empties its log at each
// call, while the notes in heard and screens pile up until cleared. Menu options are named by the
// id of their client text, which text() turns into the words on screen, so expectations follow the
// text table.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// Keeps the order of the ids, because menus are compared entry by entry.
std::vector<std::string> texts(const std::vector<uint32_t>& ids) {
    std::vector<std::string> out;
    for (uint32_t id : ids) out.push_back(text(id));
    return out;
}

// What a row shows.
struct Row {
    std::string name, type, level;
    // The name's colour tells the online state: 0xffffff for online, 0x999999 for offline.
    uint32_t colour;
    bool selected;
    bool operator==(const Row&) const = default;
};
// Lets gtest print readable rows when a comparison fails, with the colour in hex like the literals
// in the tests.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.name << "|" << r.type << "|" << r.level << "|" << std::hex << r.colour << "|" << r.selected;
}

// Reads labels, colour and selection mark from the cells themselves, top to bottom, so a
// comparison covers what is drawn and in which order. Cells without an entry are passed over, so
// the result holds filled rows alone.
std::vector<Row> rowsOf(const VList& list) {
    std::vector<Row> out;
    for (const auto& cell :
         list.cellsFromTop<SocialMobileListCell>([](const SocialMobileListCell& c) { return c.entry() != nullptr; }))
        out.push_back({cell->nameLabel()->text(), cell->typeLabel()->text(), cell->levelLabel()->text(),
                       cell->nameLabel()->textColor(), cell->selectedSkin()->visible()});
    return out;
}

class SocialPanels : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The skin libraries are registered before showHud() and before a view is opened, since
        // the views take their parts from them.
        testsupport::registerLibrary("chatMobileSwf");
        testsupport::registerLibrary("socialSwf");
        testsupport::registerLibrary("emailSwf");
        showHud();
        if (auto generals = rt::find<GeneralInfosProxy>()) generals->sever = "s1";
        // The log is given the notes it listens to here; a test that wants to ask heard about
        // another note has to add its name.
        heard = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::CLOSE_FRIEND_PANEL.name, EventConst::HIDE_UI.name,
                                     EventConst::SOCIAL_ITEM_SELECTED.name, EventConst::CHAT_WHISPER_SHOW.name},
            "SocialPanelsHeard");
        rt::Facade::getInstance().registerMediator(heard);
        // Friends A (online, infantry) and B (offline, vocation 9 has no row),
        // C blacklisted, D a recent contact.
        reply(PacketConst::FRIEND_LIST_INIT,
              listBody({{"A", 0, 1, true, 30}, {"B", 0, 9, false, 12}, {"C", 1, 2, true, 5}, {"D", 2, 1, false, 40}}));
        advance(20);
        // Drops what start-up sent, so the first requests() in a test shows that test's own
        // packets.
        requests();
    }
    // Opening the chat window is what builds the docked list, so docked is looked up and checked
    // after the window had time to open. Tests on the docked list call this first; the picker test
    // does without it.
    void openChat() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST));
        advance(200);
        chat = rt::find<ChatMobileMediator>();
        docked = rt::find<SocialMobileMediator1>();
        ASSERT_TRUE(chat && chat->isStage());
        ASSERT_TRUE(docked && docked->built()) << "the chat window docks the friends list";
    }
    // toggle() flips the state, so this unfolds only a folded list, as it is right after
    // openChat(). A second call would fold it again.
    void unfold() {
        docked->toggle();
        advance(20);
    }
    // Looks the row up afresh by its entry's name, because rows change place: B moves above A when
    // it comes online. Returns null when no row shows that name.
    std::shared_ptr<SocialMobileListCell> cellOf(const VList& list, const std::string& name) {
        for (const auto& cell : list.cellsFromTop<SocialMobileListCell>([](const auto&) { return true; }))
            if (cell->entry() && cell->entry()->name == name) return cell;
        return nullptr;
    }
    // Taps the row of that friend and returns the options shown.
    std::vector<std::string> menuOf(const std::string& name) {
        auto cell = cellOf(*docked->list(), name);
        EXPECT_TRUE(cell) << name;
        // EXPECT_TRUE does not stop the function, so this return keeps the null cell from being
        // used below.
        if (!cell) return {};
        tapAt(*cell);
        advance(20);
        std::vector<std::string> out;
        // With the menu hidden the result stays empty, so a comparison with expected options fails
        // instead of reading old entries.
        if (docked->menuShown() && docked->menu()->data())
            for (const auto& e : *docked->menu()->data()) out.push_back(e.value());
        return out;
    }
    // Taps the entry whose words match the option's text. The menu must already show, so menuOf()
    // comes first. An option that is not offered fails the test.
    void choose(uint32_t option) {
        const auto& entries = *docked->menu()->data();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].value() == text(option)) {
                tapAt(*docked->menu()->getItemAt(int(i)));
                advance(20);
                // Leaves at once: the tap hides the menu, and entries is a reference into that
                // menu's data.
                return;
            }
        ADD_FAILURE() << "no option " << option;
    }
    // The question for an entry's current state: op 322 with the name and the list it stands in, 0
    // for friends.
    static Sent state(const std::string& name, int type) { return {322, Fields().str(name).byte(type)}; }

    std::shared_ptr<ChatMobileMediator> chat;
    std::shared_ptr<SocialMobileMediator1> docked;
    std::shared_ptr<NoteLog> heard;
};

TEST_F(SocialPanels, DockedListStartsFoldedAndTab0FoldsAndUnfoldsIt) {
    openChat();
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(chat->part("sociaPanel"));
    ASSERT_TRUE(panel);
    auto tab0 = std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("tab0"));
    auto backdrop = panel->getChildByName("socialListView");
    ASSERT_TRUE(tab0 && backdrop);
    EXPECT_TRUE(docked->folded());
    EXPECT_EQ(tab0->currentFrame(), SocialMobileMediator1::FOLDED);
    EXPECT_FALSE(docked->listBox()->visible());
    EXPECT_FALSE(backdrop->visible());
    EXPECT_EQ(chat->outputArea().y, ChatMobileMediator::OUTPUT_Y);

    tapAt(*tab0);
    advance(20);
    // The note's body tells whether the list is now folded: false after this tap. The log keeps
    // growing, so after the second tap it reads false, true.
    EXPECT_EQ(heard->bodies(EventConst::CLOSE_FRIEND_PANEL), std::vector<bool>{false});
    EXPECT_EQ(tab0->currentFrame(), SocialMobileMediator1::UNFOLDED);
    EXPECT_TRUE(docked->listBox()->visible());
    EXPECT_TRUE(backdrop->visible());
    EXPECT_EQ(chat->outputArea().y, ChatMobileMediator::OUTPUT_SHORT_Y) << "the window gives the list room";
    EXPECT_EQ(docked->listBox()->x(), 14);
    EXPECT_EQ(docked->listBox()->y(), 70);
    // The friends, online first; a vocation without a row shows blank.
    EXPECT_EQ(rowsOf(*docked->list()),
              (std::vector<Row>{{"A", "步兵", "Lv:30", 0xffffff, false}, {"B", "", "Lv:12", 0x999999, false}}));

    tapAt(*tab0);
    advance(20);
    EXPECT_EQ(heard->bodies(EventConst::CLOSE_FRIEND_PANEL), (std::vector<bool>{false, true}));
    EXPECT_FALSE(docked->listBox()->visible());
    EXPECT_EQ(chat->outputArea().y, ChatMobileMediator::OUTPUT_Y);
}

TEST_F(SocialPanels, DockedRowsFollowTheFriendList) {
    openChat();
    unfold();
    // B comes online: it moves to the top; a new offline friend joins the end.
    reply(PacketConst::FRIEND_UPDATE_ONLINESTATE, stateBody("B", 2, true, 13));
    // E is offline and so goes below A, while B, just come online, is placed above A, who was
    // online before. B's update also carries vocation 2 in place of 9, which is why its type is no
    // longer blank.
    reply(PacketConst::FRIEND_ADD, addBody({"E", 0, 1, false, 3}));
    advance(20);
    EXPECT_EQ(rowsOf(*docked->list()), (std::vector<Row>{{"B", "装甲兵", "Lv:13", 0xffffff, false},
                                                         {"A", "步兵", "Lv:30", 0xffffff, false},
                                                         {"E", "步兵", "Lv:3", 0x999999, false}}));
    reply(PacketConst::FRIEND_REMOVE, removeBody("A", 0));
    // A list reply replaces the whole list: B and E, which nobody removed, are gone as well and F
    // stands alone.
    reply(PacketConst::FRIEND_LIST_INIT, listBody({{"F", 0, 1, false, 1}}));
    advance(20);
    EXPECT_EQ(rowsOf(*docked->list()), (std::vector<Row>{{"F", "步兵", "Lv:1", 0x999999, false}}));
}

TEST_F(SocialPanels, MenuOptionsFollowTheEntryAndTheScene) {
    // offline is left as constructed; the expectations below count on a new entry being offline.
    GeneralVO online, offline;
    online.isOnline = true;
    // 202 whispers and needs the entry online; 203 invites to the team and needs a room besides.
    // An offline entry therefore gets the same four options in both scenes.
    const std::vector<uint32_t> fiveOnline{200, 213, 202, 204, 206}, sixInRoom{200, 213, 202, 204, 203, 206},
        fourOffline{200, 213, 204, 206};
    EXPECT_EQ(SocialMobileMediator1::optionsFor(online, false), fiveOnline);
    EXPECT_EQ(SocialMobileMediator1::optionsFor(online, true), sixInRoom);
    EXPECT_EQ(SocialMobileMediator1::optionsFor(offline, false), fourOffline);
    EXPECT_EQ(SocialMobileMediator1::optionsFor(offline, true), fourOffline) << "never whisper or invite offline";

    openChat();
    unfold();
    EXPECT_EQ(menuOf("A"), texts(fiveOnline));
    EXPECT_EQ(docked->menu()->x(), SocialMobileMediator1::MENU_X);
    EXPECT_EQ(docked->selectedEntry()->name, "A");
    EXPECT_EQ(rowsOf(*docked->list())[0].selected, true);
    // A tap on another row while the menu shows fills it for that row.
    EXPECT_EQ(menuOf("B"), texts(fourOffline));
    EXPECT_EQ(docked->selectedEntry()->name, "B");
    // A tap elsewhere hides it; so does the fold tab.
    tapAt(*chat->input());
    advance(20);
    EXPECT_FALSE(docked->menuShown());
    // Called for its tap alone, to bring the menu back before the fold is tried.
    menuOf("A");
    EXPECT_TRUE(docked->menuShown());
    docked->toggle();
    EXPECT_FALSE(docked->menuShown());
    EXPECT_TRUE(requests().empty()) << "showing a menu asks nothing";
}

TEST_F(SocialPanels, MenuIsLiftedOnlyWhenItWouldPassTheStageBottom) {
    // With a height of 150 the lowest start that fits is 330, as 330 + 150 = 480. From 331 the
    // menu would end at 481, so it is lifted to 480 - 150 - 10 = 320. A start of 400 also gives
    // 320: the lifted place depends on the height, not on how far the menu would stick out.
    const double h = 150;
    EXPECT_EQ(SocialMobileMediator1::menuY(480 - h, h), 480 - h) << "exactly at 480 stays";
    EXPECT_EQ(SocialMobileMediator1::menuY(481 - h, h), 480 - h - 10);
    EXPECT_EQ(SocialMobileMediator1::menuY(400, h), 480 - h - 10);
    EXPECT_EQ(SocialMobileMediator1::menuY(12, h), 12);
}

TEST_F(SocialPanels, EveryOptionFirstAsksForTheEntrysState) {
    openChat();
    unfold();
    menuOf("A");
    choose(200);
    // The order counts: the state question goes out first, then the option's own packet.
    EXPECT_EQ(requests(), (std::vector<Sent>{state("A", 0), {321, Fields().str("A")}}));
    EXPECT_FALSE(docked->menuShown()) << "an option hides the menu";

    menuOf("B");
    choose(206);
    // The blacklist request is the add op 313 with type 1. No reply follows here, so B stays among
    // the friends and can be tapped again below.
    EXPECT_EQ(requests(), (std::vector<Sent>{state("B", 0), {313, Fields().str("B").byte(1)}}));

    screens->clear();
    menuOf("A");
    choose(202);
    // Whispering needs no packet of its own; the rest is a note to the chat window, which switches
    // to its private tab.
    EXPECT_EQ(requests(), std::vector<Sent>{state("A", 0)});
    auto whisper = heard->last(EventConst::CHAT_WHISPER_SHOW);
    ASSERT_TRUE(whisper);
    EXPECT_EQ(whisper->text, "/A ");
    EXPECT_EQ(whisper->server, std::nullopt) << "a text alone: the own server";
    EXPECT_EQ(chat->currentChannel(), ChatMobileMediator::PRIVATE_TAB);

    // Cleared so that the SHOW_UI found below comes from the mail option and not from opening the
    // chat.
    screens->clear();
    menuOf("B");
    choose(204);
    EXPECT_EQ(requests(), std::vector<Sent>{state("B", 0)});
    const auto shown = screens->bodies(EventConst::SHOW_UI);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().uiConst, &GameConst::READ_EMAIL_CONST);
    EXPECT_EQ(shown.back().event, EventConst::SEND_EMAIL_INIT.name);
    EXPECT_EQ(heard->last(EventConst::HIDE_UI), std::string(ChatMobileMediator::NAME));
    EXPECT_FALSE(chat->isStage()) << "mail closes the chat window";
}

TEST_F(SocialPanels, DeleteAsksWithTheNameEscapedInRed) {
    // The name holds the three characters that markup must escape, and the vocation is 9, so that
    // both can be traced into the question and the packet.
    reply(PacketConst::FRIEND_ADD, addBody({"<b>x&", 0, 9, true, 7}));
    advance(20);
    openChat();
    unfold();
    menuOf("<b>x&");
    choose(213);
    EXPECT_EQ(requests(), std::vector<Sent>{state("<b>x&", 0)}) << "the state first, then the question";
    const auto alert = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isMask);
    EXPECT_TRUE(alert->hasNoBtn);
    const std::string red = "<font color=\"#ff0000\">&lt;b&gt;x&amp;</font>";
    // The question's text has the placeholder {p}, three characters long, where the coloured name
    // goes. If the text lacked it, find() would give npos and replace() would throw.
    std::string expected = text(216);
    expected.replace(expected.find("{p}"), 3, red);
    EXPECT_EQ(alert->desc, expected);
    ASSERT_TRUE(alert->yesFun);
    // The entry leaves the list meanwhile: yes still names it, with the id it keeps.
    reply(PacketConst::FRIEND_LIST_INIT, listBody({}));
    advance(20);
    alert->yesFun();
    // Op 312 carries the raw name, not the escaped one, then type 0 and the vocation 9 from the
    // add reply. The list is empty by now, so these values come from what the question kept.
    EXPECT_EQ(requests(), (std::vector<Sent>{{312, Fields().str("<b>x&").byte(0).byte(9)}}));
}

TEST_F(SocialPanels, TeamInvitationIsRefusedWhileTheTeamIsBusy) {
    openChat();
    unfold();
    auto team = rt::find<TeamMemberProxy>();
    ASSERT_TRUE(team);
    // One flag is set at a time, to show that either alone is enough to refuse.
    for (auto [started, matched] : {std::pair{true, false}, {false, true}}) {
        team->gameStart = started;
        team->isMatch = matched;
        // Clears the message of the previous pass; otherwise the second pass could be satisfied by
        // the first one's text.
        screens->clear();
        menuOf("A");
        // Called directly because the test is outside a room, where the menu does not offer 203
        // and choose() would fail. The tap in menuOf() is still needed to select A.
        docked->optionChosen(text(203));
        EXPECT_EQ(requests(), std::vector<Sent>{state("A", 0)}) << "state only";
        EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD), text(834));
    }
    team->gameStart = team->isMatch = false;
    menuOf("A");
    docked->optionChosen(text(203));
    // With both flags off the same call goes through: the state question, then the invitation as
    // op 533.
    EXPECT_EQ(requests(), (std::vector<Sent>{state("A", 0), {533, Fields().str("A")}}));
}

TEST_F(SocialPanels, SearchButtonsOpenTheAddFriendDialog) {
    openChat();
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(chat->part("sociaPanel"));
    ASSERT_TRUE(panel && panel->getChildByName("searchBtn"));
    // Opening the chat sent a SHOW_UI as well; clearing it lets the count of one below stand for
    // the tap.
    screens->clear();
    tapAt(*panel->getChildByName("searchBtn"));
    advance(50);
    const auto shown = screens->bodies(EventConst::SHOW_UI);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].uiConst, &GameConst::SOCIAL_SEARCH_CONST);
}

TEST_F(SocialPanels, PickerShowsTheThreeListsAndHandsAnEntryOn) {
    // A bare sprite stands in for the mail form: the picker is placed in whatever container the
    // note names.
    auto form = rt::make<rt::Sprite>();
    stage->addChild(form);
    send(EventConst::SHOWSOCIAL_SHOW, SocialPickerPlace{form, 23, 58, 2});
    advance(50);
    auto picker = rt::find<SocialMobileMediator>();
    ASSERT_TRUE(picker && picker->hasComponent());
    const auto& view = picker->viewComponent();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), form.get());
    EXPECT_EQ(view->x(), 23);
    EXPECT_EQ(view->y(), 58);
    EXPECT_EQ(picker->ContentType, 2);

    // Tab 0 unfolded, the labels bold, the first friend selected.
    EXPECT_EQ(picker->selectedTab(), 0);
    // The tab labels are the texts 208, 209 and 210. Frame 2 marks the unfolded tab, frame 1 a
    // folded one.
    for (int i = 0; i < 3; ++i) {
        auto label = std::dynamic_pointer_cast<rt::TextField>(picker->tab(i)->getChildByName("label"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text(208 + uint32_t(i)));
        // A format without a bold setting counts as not bold, so the label must set it outright.
        EXPECT_TRUE(label->getTextFormat().bold.value_or(false));
        EXPECT_EQ(picker->tab(i)->currentFrame(), i == 0 ? 2 : 1);
    }
    // A is selected without a tap, unlike in the docked list, which starts with no row selected.
    EXPECT_EQ(rowsOf(*picker->list()),
              (std::vector<Row>{{"A", "步兵", "Lv:30", 0xffffff, true}, {"B", "", "Lv:12", 0x999999, false}}));
    // Stacked from y 0, 5 px apart, the list right under the chosen tab.
    const auto bottom = [&](int i) { return picker->tab(i)->y() + picker->tab(i)->height(); };
    EXPECT_EQ(picker->tab(0)->y(), 0);
    EXPECT_EQ(picker->listView()->y(), bottom(0));
    // The open list lies between tab 0 and tab 1 and pushes tab 1 down by its full height plus the
    // gap of 5.
    EXPECT_EQ(picker->tab(1)->y(), bottom(0) + SocialMobileMediator::AREA_HEIGHT + 5);
    EXPECT_EQ(picker->tab(2)->y(), bottom(1) + 5);

    // The recent contacts: the list under tab 2, its first row selected.
    tapAt(*picker->tab(2));
    advance(20);
    EXPECT_EQ(picker->selectedTab(), 2);
    EXPECT_EQ(picker->tab(0)->currentFrame(), 1);
    EXPECT_EQ(picker->tab(2)->currentFrame(), 2);
    // The list has moved under tab 2, so tab 1 closes up to tab 0 with just the gap between them.
    EXPECT_EQ(picker->tab(1)->y(), bottom(0) + 5);
    EXPECT_EQ(picker->tab(2)->y(), bottom(1) + 5);
    EXPECT_EQ(picker->listView()->y(), bottom(2));
    EXPECT_EQ(rowsOf(*picker->list()), (std::vector<Row>{{"D", "步兵", "Lv:40", 0x999999, true}}));

    // A tap on an entry hands it on; the picker stays.
    tapAt(*cellOf(*picker->list(), "D"));
    advance(20);
    const auto picked = heard->bodies(EventConst::SOCIAL_ITEM_SELECTED);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->name, "D");
    EXPECT_EQ(view->parent(), form.get());
    EXPECT_TRUE(requests().empty());

    // Placed again elsewhere, the same view moves with its tab.
    auto other = rt::make<rt::Sprite>();
    stage->addChild(other);
    // The checks follow without advance(): the view is moved while the note is being sent.
    send(EventConst::SHOWSOCIAL_SHOW, SocialPickerPlace{other, 5, 6, 2});
    EXPECT_EQ(view->parent(), other.get());
    // An empty form shows that the view itself went over and no second one was made.
    EXPECT_EQ(form->numChildren(), 0);
    EXPECT_EQ(view->x(), 5);
    EXPECT_EQ(picker->selectedTab(), 2);
}

}  // namespace
}  // namespace hud

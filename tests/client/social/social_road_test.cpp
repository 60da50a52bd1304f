// The friends end to end, driven by the input script
// tools/testserver/scenarios/social.input against social.json: the chat
// window's docked friends list unfolds with A and B; A's menu has five
// entries; delete asks for A's state (op 322), asks, and removes A (op
// 312); the search button's dialog sends "Tom" (op 313) and closes at the
// reply; Ann's name in the chat opens the player menu, whose 201 adds her
// (op 313) and 204 opens the mail write tab with the friend picker at
// (23, 58), where D of the recent contacts becomes the recipient.
// Pictures: build/play-social-*.png.
#include <cstdio>
#include <map>

#include "GameMvc/Mediator/Chat/ChatMenuMediator.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/email/ReadEmailMediator.h"
#include "GameMvc/Mediator/email/SendEmailMediator.h"
#include "GameMvc/Mediator/social/SocialMobileMediator.h"
#include "GameMvc/Mediator/social/SocialMobileMediator1.h"
#include "GameMvc/Mediator/social/SocialSearchMediator.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "view/comm/ComboList.h"

using namespace boottest;

namespace {

struct Seen {
    bool chat = false, folded = false, menu = false, dialog = false, alert = false, mail = false;
    int menuEntries = 0, playerEntries = 0, tab = -1;
    std::vector<std::string> friends;
    std::string recipient;
    const rt::DisplayObject* pickerParent = nullptr;
    double pickerX = 0, pickerY = 0;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class SocialRoad : public RoadFixture {};

TEST_F(SocialRoad, TheFriendsPanelsAndThePlayerMenu) {
    startRoad("social.json");
    std::map<std::string, Seen> seen;
    // The script's taps on Ann's name stand where the name shows: the test
    // checks the point against the chat's link before each tap.
    std::string script = scenarioScript("social.input");
    const size_t marker = script.find("# Ann's name in the chat");
    ASSERT_NE(marker, std::string::npos);
    const size_t first = script.rfind('\n', marker) + 1;
    double nameX = 0, nameY = 0;
    ASSERT_EQ(std::sscanf(script.c_str() + first, "tap design %lf %lf", &nameX, &nameY), 2);
    const std::string before = script.substr(0, first);
    const std::string from = script.substr(first);
    const auto look = [&](const std::string& file) {
        Seen s;
        auto chat = rt::find<ChatMobileMediator>();
        auto docked = rt::find<SocialMobileMediator1>();
        auto dialog = rt::find<SocialSearchMediator>();
        auto menu = rt::find<ChatMenuMediator>();
        s.chat = chat && chat->isStage();
        s.folded = docked && docked->folded();
        s.menu = docked && docked->menuShown();
        if (s.menu) s.menuEntries = int(docked->menu()->data()->size());
        s.dialog = dialog && dialog->isStage();
        s.alert = platform.stage() && rt::InputScript::findByNamePath(*platform.stage(), "yesBtn");
        if (menu && menu->isOpen()) s.playerEntries = int(menu->entries().size());
        if (auto social = rt::find<SocialProxy>())
            for (const auto& e : social->getList(SocialProxy::FRIEND)->items()) s.friends.push_back(coreOf(*e).name);
        if (auto board = rt::find<ReadEmailMediator>(); board && board->isStage()) {
            s.mail = true;
            s.tab = board->tab();
        }
        if (auto form = rt::find<SendEmailMediator>(); form && form->recipientField())
            s.recipient = form->recipientField()->text();
        if (auto picker = rt::find<SocialMobileMediator>(); picker && picker->hasComponent()) {
            s.pickerParent = picker->viewComponent()->parent();
            s.pickerX = picker->viewComponent()->x();
            s.pickerY = picker->viewComponent()->y();
        }
        seen[fileOf(file)] = s;
        platform.renderNow();
        return platform.screen().save(file);
    };
    runScript(before, look, 200);

    // Where Ann's name shows in the chat output, in design units.
    auto chat = rt::find<ChatMobileMediator>();
    ASSERT_TRUE(chat && chat->output());
    const std::string tap = tapLink(*chat->output(), "event:Ann");
    ASSERT_FALSE(tap.empty()) << chat->output()->htmlText();
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(tap.c_str(), "tap %d %d", &x, &y), 2);
    const rt::Point design{x / IosTool::scale, y / IosTool::scale};
    const rt::Point scripted = chat->output()->globalToLocal({nameX * IosTool::scale, nameY * IosTool::scale});
    EXPECT_EQ(chat->output()->linkAt(scripted.x, scripted.y), "event:Ann")
        << "the script's tap misses the name; it shows about design " << design.x << " " << design.y;
    runScript(from, look, 200);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& opened = seen["play-social-chat.png"];
    EXPECT_TRUE(opened.chat);
    EXPECT_TRUE(opened.folded) << "folded when the window first opens";
    const Seen& docked = seen["play-social-docked.png"];
    EXPECT_FALSE(docked.folded);
    EXPECT_EQ(docked.friends, (std::vector<std::string>{"A", "B"}));
    const Seen& menu = seen["play-social-menu.png"];
    EXPECT_TRUE(menu.menu);
    EXPECT_EQ(menu.menuEntries, 5) << "an online friend outside a room";
    const Seen& asked = seen["play-social-delete.png"];
    EXPECT_TRUE(asked.alert);
    EXPECT_FALSE(asked.menu);
    const Seen& deleted = seen["play-social-deleted.png"];
    EXPECT_EQ(deleted.friends, std::vector<std::string>{"B"});
    EXPECT_TRUE(seen["play-social-search.png"].dialog);
    const Seen& added = seen["play-social-added.png"];
    EXPECT_FALSE(added.dialog) << "the add reply for the searched name closes the dialog";
    EXPECT_EQ(added.friends, (std::vector<std::string>{"Tom", "B"}));
    EXPECT_EQ(seen["play-social-player.png"].playerEntries, 6) << "a world line's name: the own server";
    const Seen& write = seen["play-social-write.png"];
    EXPECT_TRUE(write.mail);
    EXPECT_FALSE(write.chat) << "mail hides the chat window";
    EXPECT_EQ(write.tab, ReadEmailMediator::WRITE_TAB);
    EXPECT_EQ(write.recipient, "Ann");
    auto form = rt::find<SendEmailMediator>();
    ASSERT_TRUE(form);
    EXPECT_EQ(write.pickerParent, form->viewComponent().get());
    EXPECT_EQ(write.pickerX, 23);
    EXPECT_EQ(write.pickerY, 58);
    EXPECT_EQ(seen["play-social-picked.png"].recipient, "D");

    // The state before the delete, the delete with A's vocation, then the
    // two adds: "Tom" (03 00 54 6F 6D 00) and Ann.
    EXPECT_EQ(received(322), std::vector<std::string>{"01004100"});
    EXPECT_EQ(received(312), std::vector<std::string>{"0100410001"});
    EXPECT_EQ(received(313), (std::vector<std::string>{"0300546f6d00", "0300416e6e00"}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

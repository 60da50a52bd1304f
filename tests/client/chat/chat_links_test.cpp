// The link router of the chat screens, as a table of link texts, and the
// mini chat's preview: what it shows, and where a tap on a name goes.
#include <gtest/gtest.h>

#include "ChatWindowFixture.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/Chat/ChatLinkRouter.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"

namespace chattest {
namespace {

// Flattens a board link into plain strings for comparison with a table row. std::get throws when a
// field holds another type, so a link that carried a number instead of text would fail the test
// rather than compare as something else.
std::vector<std::string> fieldsOf(const OpenUiLink& link) {
    std::vector<std::string> out;
    for (const auto& field : link) out.push_back(std::get<std::string>(field));
    return out;
}

TEST_F(ChatWindowTest, TheRouterReadsEachLinkFormInOrder) {
    using Route = ChatLinkRouter::Route;
    struct Case {
        const char* link;
        Route route;
        std::vector<std::string> fields;  // the board link's fields; the corps name; the name and server
    };
    // The rows also fix which form wins when a text could fit two. The second row holds a web
    // address but is still a board link, since openUI| is recognised first; that marker is cut out
    // and the rest is split at the bar, giving go:4 and the address. In the corps rows just the
    // first comma separates, so "Wolves, North" stays one name.
    const Case cases[] = {
        {"openUI|1|23", Route::BoardLink, {"1", "23"}},
        {"go:openUI|4|http://w.cn/a", Route::BoardLink, {"go:4", "http://w.cn/a"}},
        {"see http://w.cn/x?a=1,2", Route::WebAddress, {"see http://w.cn/x?a=1,2"}},
        {"corpsAdvertisementMsg,Iron Wolves", Route::CorpsAdvertisement, {"Iron Wolves"}},
        {"corpsAdvertisementMsg,Wolves, North", Route::CorpsAdvertisement, {"Wolves, North"}},
        {"abc", Route::PlayerMenu, {"abc"}},
        {"abc,华北二区", Route::PlayerMenu, {"abc", "华北二区"}},
        {"<i>x", Route::PlayerMenu, {"<i>x"}},
    };
    auto skin = rt::make<rt::Sprite>();
    // Both menu types run through the same table, because the type must not influence the choice
    // of route. It shows up only in the type field of the menu request.
    for (auto type : {ChatLinkRouter::MenuType::ChatWindow, ChatLinkRouter::MenuType::MiniChat}) {
        const ChatLinkRouter router(type, skin);
        for (const auto& c : cases) {
            // Both recorders are emptied for each link. Otherwise last() could return the note of
            // an earlier row, and the checks that no menu was shown and no address was opened
            // would count old entries.
            sent->clear();
            platform.clearCalls();
            EXPECT_EQ(router.route(c.link), c.route) << c.link;
            switch (c.route) {
            case Route::BoardLink: {
                const auto link = sent->last(EventConst::OPEN_SECRETARY_OPENUI_CMD);
                ASSERT_TRUE(link) << c.link;
                EXPECT_EQ(fieldsOf(*link), c.fields) << c.link;
                break;
            }
            case Route::WebAddress:
                EXPECT_EQ(platform.calls(), (std::vector<rt::RecordingPlatform::Call>{{"openURL", c.fields[0]}}));
                break;
            case Route::CorpsAdvertisement: {
                const auto join = sent->last(PacketConst::CORPS_LIST_OPERATION_S);
                ASSERT_TRUE(join) << c.link;
                EXPECT_EQ(join->operation, 1);
                EXPECT_EQ(join->name, c.fields[0]) << "the whole text after the first comma";
                EXPECT_EQ(sent->count(EventConst::CHAT_PLAYER_MENU_SHOW), 0u) << "no menu";
                break;
            }
            case Route::PlayerMenu: {
                const auto menu = sent->last(EventConst::CHAT_PLAYER_MENU_SHOW);
                ASSERT_TRUE(menu) << c.link;
                EXPECT_EQ(menu->Name, c.fields[0]);
                // A link without a comma must leave the server unset, not set to an empty string,
                // because the menu chooses its entries by whether a server is present.
                EXPECT_EQ(menu->Sever, c.fields.size() > 1 ? std::optional(c.fields[1]) : std::nullopt) << c.link;
                EXPECT_EQ(menu->type, int32_t(type));
                EXPECT_EQ(menu->skin, skin);
                break;
            }
            }
            if (c.route != Route::WebAddress) {
                EXPECT_TRUE(platform.calls().empty()) << c.link;
            }
        }
    }
}

TEST_F(ChatWindowTest, ANameTapStopsThereOtherLinksGoOnUp) {
    auto holder = rt::make<rt::Sprite>();
    auto field = rt::make<rt::TextField>();
    holder->addChild(field);
    int reachedHolder = 0;
    rt::ListenerScope listeners;
    // This listener sits on the parent, so it counts just those link events that bubble up past
    // the field.
    listeners.listen(*holder, rt::TextEvent::LINK, [&](rt::Event&) { ++reachedHolder; });
    const ChatLinkRouter router(ChatLinkRouter::MenuType::ChatWindow, holder);
    // The event is handed over along with its text so that the router can stop it. The lambda
    // refers to the local router, so events may be dispatched only while that router is alive.
    listeners.listen(*field, rt::TextEvent::LINK, [&](rt::Event& e) { router.route(e.as<rt::TextEvent>()->text, &e); });
    rt::TextEvent name(rt::TextEvent::LINK, "abc");
    field->dispatchEvent(name);
    EXPECT_EQ(reachedHolder, 0);
    rt::TextEvent board(rt::TextEvent::LINK, "openUI|1|1");
    field->dispatchEvent(board);
    EXPECT_EQ(reachedHolder, 1);
}

TEST_F(ChatWindowTest, ThePreviewShowsTheLastLinesOfAllOnceItHasItsPanel) {
    auto world = [&](const std::string& name, const std::string& msg) {
        reply(PacketConst::CHAT_WORLD, PacketBytes().boolean(false).text(name).text(msg));
    };
    // This line arrives while the mini chat has no panel. It is stored all the same, which is why
    // it turns up in the preview once the next line comes in.
    world("abc", "early");
    auto panel = rt::make<rt::Sprite>();
    mini->init(panel);
    auto preview = mini->preview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->parent(), panel.get());
    EXPECT_EQ(preview->text(), "") << "lines before the panel do not reach it";
    EXPECT_EQ(preview->x(), 50);
    EXPECT_EQ(preview->y(), 8);
    EXPECT_EQ(preview->boxWidth(), 800 - 520);
    EXPECT_EQ(preview->boxHeight(), 80);

    // The preview is rewritten from the stored last two lines, not appended to. With "early" and
    // "one" stored both show; after "two" the window moves on and "early" drops out.
    world("bob", "one");
    EXPECT_EQ(preview->text(), "[世界] abc说:early\n[世界] bob说:one") << "the last two of all";
    reply(PacketConst::CHAT_SYSTEM, PacketBytes().boolean(false).text("").text("sys"));
    EXPECT_EQ(preview->text(), "[世界] abc说:early\n[世界] bob说:one") << "system lines never reach it";
    world("cid", "two");
    EXPECT_EQ(preview->text(), "[世界] bob说:one\n[世界] cid说:two");
    rt::Facade::getInstance().send(EventConst::MINI_CHAT_CHANGE_MESSAGE, std::vector<std::string>{});
    EXPECT_EQ(preview->text(), "[世界] bob说:one\n[世界] cid说:two") << "an empty body leaves it";

    // A tap on a name opens the player menu of type 2 on the panel.
    rt::TextEvent tap(rt::TextEvent::LINK, "cid");
    // The event is dispatched on the preview itself, so this covers the mini chat's own listener
    // and router, not a router built by the test.
    preview->dispatchEvent(tap);
    const auto menu = sent->last(EventConst::CHAT_PLAYER_MENU_SHOW);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Name, "cid");
    EXPECT_EQ(menu->type, 2);
    EXPECT_EQ(menu->skin, panel);
}

}  // namespace
}  // namespace chattest

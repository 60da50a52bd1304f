// Gain notices and announcements end to end, driven by the input script
// tools/testserver/scenarios/notices.input against notices.json: the gain
// notice's alert with the item's name in its quality colour and its
// floating message, the banner entering at x 580, the position-3 note's
// system line at each of its two showings, the position-2 line in the chat
// alone, the world line of "Tom", the close button hiding the banner, and
// Tom's board link in the chat panel's preview opening the technology board.
// Pictures: build/play-notices-*.png.
#include <map>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"
#include "GameMvc/Mediator/Chat/PublicNotificationMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/Popup/FollowMouseSystemMessageMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "view/Alert.h"

using namespace boottest;

namespace {

// One snapshot per picture the script takes. The defaults mean nothing was there, so a mediator
// that is missing at that moment reads as an empty alert, a hidden banner and no lines.
struct Seen {
    std::string alert;  // the alert's message, plain
    uint32_t textColour = 0, nameColour = 0;
    int floating = 0;  // floating lines standing
    bool bannerShown = false;
    bool running = false;
    double noteX = 0;  // the field holding the announcement
    std::string noteText;
    std::vector<std::string> system, all, world;
};

// A path without a slash comes back whole: find_last_of gives npos, and npos + 1 wraps to 0.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Counts lines, not occurrences: a line holding the part twice adds 1. The counts of 1 and 2 below
// therefore mean separate chat lines.
size_t holding(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

class NoticesRoad : public RoadFixture {};

TEST_F(NoticesRoad, TheNoticeAlertsAndFloatsAndTheBannerShowsItsNoteTwiceUntilClosed) {
    startRoad("notices.json");
    std::map<std::string, Seen> seen;
    // The callback runs for each picture: it samples the client first, then draws and saves. The
    // checks wait until the whole script is over, because the later moments are compared with the
    // earlier ones.
    runScript(
        scenarioScript("notices.input"),
        [&](const std::string& file) {
            Seen s;
            // Being on the stage is part of the condition, so an alert that is still held but no
            // longer displayed counts as gone. The banner picture's check for an empty alert rests
            // on this.
            if (auto main = rt::find<MainMediator>();
                main && main->alert() && main->alert()->descText() && main->alert()->stage()) {
                const auto& desc = *main->alert()->descText();
                s.alert = desc.text();
                // "你获得了【反坦克地雷】×1": the name starts at the sixth letter.
                if (desc.length() > 6) {
                    // The formats are read by letter index, not by byte. Index 0 is 你, in the
                    // notice's own colour; index 4 is the bracket and index 5 is 反, the first
                    // letter of the name. The length check keeps both ranges inside the text.
                    s.textColour = desc.getTextFormat(0, 1).color.value_or(0);
                    s.nameColour = desc.getTextFormat(5, 6).color.value_or(0);
                }
            }
            if (auto floats = rt::find<FollowMouseSystemMessageMediator>(); floats && floats->stack())
                s.floating = floats->stack()->numChildren();
            if (auto banner = rt::find<PublicNotificationMediator>(); banner && banner->banner()) {
                // Both parts matter: a banner the close button hid may still be on the stage, and
                // a visible flag means nothing off it.
                s.bannerShown = banner->banner()->visible() && banner->banner()->stage();
                s.running = banner->running();
                // The banner scrolls two fields and either may carry the note, so the right one is
                // found by its text. When neither holds it, noteX stays 0 and noteText empty.
                for (const auto* f : {&banner->field1(), &banner->field2()})
                    if (f->view && f->view->text().find("赤兔") != std::string::npos) {
                        s.noteX = f->x;
                        s.noteText = f->view->text();
                    }
            }
            if (auto chat = rt::find<ChatProxy>()) {
                const auto& sys = chat->lines(ChatProxy::CHAT_SYSTEM);
                const auto& all = chat->lines(ChatProxy::CHAT_ALL);
                const auto& world = chat->lines(1);
                // Copies, because the proxy's lists go on growing while the script runs, and each
                // snapshot must keep the lines of its own moment.
                s.system.assign(sys.begin(), sys.end());
                s.all.assign(all.begin(), all.end());
                s.world.assign(world.begin(), world.end());
            }
            seen[fileOf(file)] = s;
            // Draws the state just sampled before the screen is saved, so the picture and the
            // snapshot show the same moment.
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    // A picture the script did not take yields a default Seen here, so it fails in the checks
    // below instead of crashing. The references stay valid while later lookups add entries, as
    // std::map does not move its elements.
    const Seen& alert = seen["play-notices-alert.png"];
    EXPECT_EQ(alert.alert, "你获得了【反坦克地雷】×1");
    EXPECT_EQ(alert.textColour, 0x71fd00u) << "the notice in colour 2";
    // The table is indexed by quality minus 1, so entry 3 is the colour of quality 4.
    EXPECT_EQ(alert.nameColour, GameConst::QUALITY_COLORS[3]) << "the mine's name in its quality colour";
    EXPECT_EQ(holding(alert.system, "<font color='#71fd00'>你获得了【反坦克地雷】×1</font>"), 1u)
        << "the chat line keeps the notice colour on the name";
    EXPECT_GE(alert.floating, 1);
    EXPECT_GE(seen["play-notices-floating.png"].floating, 1) << "the floating message, the alert confirmed";
    EXPECT_TRUE(alert.bannerShown);
    // The note is placed at 580 and moves left, so a picture taken soon after it entered finds it
    // between 500 and 580. The lower limit leaves room for the steps before the picture, and also
    // rules out the default of 0.
    EXPECT_GT(alert.noteX, 500) << "the note entered at the right edge";
    EXPECT_LE(alert.noteX, PublicNotificationMediator::NOTE_WIDTH);
    EXPECT_EQ(holding(alert.world, "Tom"), 1u);
    // The link's event text has to survive in the stored line, since the tap at the end of the
    // test looks for exactly this string.
    EXPECT_EQ(holding(alert.world, "event:openUI|1|1"), 1u);
    EXPECT_EQ(holding(alert.all, "今晚 23:00 服务器例行维护"), 1u) << "position 2: a chat line";
    EXPECT_EQ(holding(alert.system, "今晚 23:00 服务器例行维护"), 1u);
    // One line at this moment and two in the later picture: the system line comes with each
    // showing, not with the note's arrival.
    EXPECT_EQ(holding(alert.system, "「赤兔」"), 1u) << "the first showing's system line";

    const Seen& banner = seen["play-notices-banner.png"];
    EXPECT_TRUE(banner.alert.empty()) << "the alert was confirmed";
    EXPECT_TRUE(banner.bannerShown);
    EXPECT_LT(banner.noteX, alert.noteX) << "the note scrolls to the left";
    EXPECT_EQ(banner.noteText.find("维护"), std::string::npos) << "position 2 never reaches the banner";

    const Seen& second = seen["play-notices-second.png"];
    EXPECT_EQ(holding(second.system, "「赤兔」"), 2u) << "a system line at each of the two showings";
    EXPECT_TRUE(second.bannerShown);

    const Seen& closed = seen["play-notices-closed.png"];
    EXPECT_FALSE(closed.bannerShown);

    // The chat panel previews Tom's line (the one received chat line), and
    // its board link, tapped there, opens the technology board (link 1).
    auto preview = rt::find<MiniChatMediator>() ? rt::find<MiniChatMediator>()->preview() : nullptr;
    // Fatal, because everything below dereferences the preview.
    ASSERT_TRUE(preview);
    EXPECT_NE(preview->text().find("Tom"), std::string::npos) << preview->text();
    // The tap is itself a piece of input script. An empty one means the link was not found in the
    // preview, and the test stops there with the HTML as the message.
    const std::string tap = tapLink(*preview, "event:openUI|1|1");
    ASSERT_FALSE(tap.empty()) << preview->htmlText();
    // Registered before the tap so that it hears the notices the tap sends. The player menu's
    // notice is recorded too, to show that it does not come.
    auto links = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::OPEN_SECRETARY_OPENUI_CMD.name, EventConst::CHAT_PLAYER_MENU_SHOW.name},
        "NoticesRoadLinks");
    GameFacade::getInstance().registerMediator(links);
    // A second, short script: the tap, then a wait that gives the board time to open before it is
    // looked up.
    runScript(tap + "wait 1500\n", shots(), 20);
    const auto link = links->last(EventConst::OPEN_SECRETARY_OPENUI_CMD);
    // Fatal, because the next line reads through it.
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, (OpenUiLink{std::string("1"), std::string("1")})) << "the fields after openUI|";
    EXPECT_FALSE(links->last(EventConst::CHAT_PLAYER_MENU_SHOW)) << "a board link opens no player menu";
    auto board = rt::find<TechnologyMediator>();
    EXPECT_TRUE(board && board->isStage()) << "the link opens the technology board";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

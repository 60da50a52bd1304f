// The island map board on the display tree: the count text, which islands
// react and what a tap sends, the occupants' names and figures, and the
// occupation reward panel with its countdown and claim.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "LifeIslandFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace hud {
namespace {

// A missing part, or one that is no text field, reads as an empty string, the same as a field
// without text.
std::string html(const std::shared_ptr<rt::DisplayObject>& part) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part);
    return field ? field->htmlText() : std::string();
}

std::shared_ptr<rt::DisplayObject> part(const rt::DisplayObject* from, const char* name) {
    return rt::skinPart(from, name, "test");
}

// A null part counts as hidden.
bool shown(const std::shared_ptr<rt::DisplayObject>& p) { return p && p->visible(); }

std::string bold(const std::string& text) { return "<b>" + text + "</b>"; }

class LifeIslandBoard : public LifeIslandTest {
protected:
    // The pointer is borrowed from the island's view, and board must be set before the call. An id
    // without a view gives null.
    rt::DisplayObject* clip(int32_t id) {
        auto* view = board->getIslandCompById(id);
        return view ? view->skin.get() : nullptr;
    }
    std::shared_ptr<LifeIslandMapMediator> board;
};

// Free entries win over VIP entries, and the hint about a higher level comes up when both counts
// are 0. Both panels carry the same text, whichever of them is visible.
TEST_F(LifeIslandBoard, TheCountTextNamesFreeThenVipEntriesThenTheNextLevelWithMore) {
    board = openMap();
    ASSERT_TRUE(board);
    struct Row {
        int32_t free, vip, vipLevel;
        std::string want;
    };
    // Fills {x} first and then {y}, and wraps the result in bold as the board does. Rows without a
    // second value leave y empty.
    auto text = [](uint32_t id, const std::string& x, const std::string& y = "") {
        return bold(StringTool::replace(StringTool::replace(ClientText::get(id), "{x}", x), "{y}", y));
    };
    for (const Row& row : std::vector<Row>{
             {2, 0, 4, text(4802, "2")},
             {0, 3, 4, text(4806, "3")},
             {0, 0, 0, text(4806, "0")},       // below the level the hint starts at
             {0, 0, 3, text(4809, "6", "1")},  // 4, 4 at VIP 4 and 5; 5 at VIP 6
             {0, 0, 9, text(4806, "0")},       // VIP 10 gives no more
             {0, 0, 10, text(4806, "0")},
         }) {
        SCOPED_TRACE(row.want);
        // The level is written straight into the general, which redraws nothing by itself; the
        // count packet on the next line makes the board read it. The order matters.
        coreOf(*self).vipLevel = row.vipLevel;
        reply(TIME_UPDATE, Fields().intv(row.free).intv(row.vip));
        EXPECT_EQ(html(part(board->info1.get(), "countText")), row.want);
        EXPECT_EQ(html(part(board->info2.get(), "countText")), row.want);
    }
    // A new VIP level (the player-value push, op 272) redraws the counts.
    reply(UPDATE_SELF, Fields().byte(0).byte(2).intv(5));
    EXPECT_EQ(coreOf(*self).vipLevel, 5);
    // VIP 5 gives the same text as VIP 3 above: level 6 is the first to add an entry, and it adds
    // 5 - 4 = 1.
    EXPECT_EQ(html(part(board->info1.get(), "countText")), text(4809, "6", "1"));
}

// Which islands react depends on the chain and on the deduct flag. With island 3 current, 3 reacts
// in both rows, the passed islands 1 and 2 react when the flag is set, and 4 and up stay locked.
TEST_F(LifeIslandBoard, OnlyTheEnterableIslandsCarryTheirMarkerAndSendTheirId) {
    // Sent before the map opens, so the board has to build itself from state already in the proxy.
    // The two free entries let the taps of the second row go out without a price question.
    reply(INIT, initBody(3, 2, 0));
    board = openMap();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->islands->size(), 15u);
    EXPECT_EQ(board->firstCell().get(), clip(1));
    struct Row {
        bool deduct;
        std::vector<int32_t> reacting;
        const char* marker;  // the one marker shown
        const char* hidden;
    };
    for (const Row& row :
         std::vector<Row>{{false, {3}, "pointMc", "pointMc1"}, {true, {1, 2, 3}, "pointMc1", "pointMc"}}) {
        SCOPED_TRACE(row.deduct);
        // The board stays open between the rows, so the flag packet alone must swap the markers
        // and the reactions.
        reply(DEDUCT_NEED, Fields().byte(row.deduct));
        for (int32_t id = 1; id <= 15; ++id) {
            const bool reacts = std::find(row.reacting.begin(), row.reacting.end(), id) != row.reacting.end();
            EXPECT_EQ(board->getIslandCompById(id)->clickable(), reacts) << id;
            EXPECT_EQ(shown(part(clip(id), row.marker)), reacts) << id;
            EXPECT_FALSE(shown(part(clip(id), row.hidden))) << id;
        }
        auto button = std::dynamic_pointer_cast<rt::MovieClip>(part(clip(2), "bgBtn"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->buttonMode(), row.deduct) << "the hand on a passed island";
        // Drops what was sent so far; the comparison below then sees the taps alone.
        requests();
        // One passed, one current and one locked island. The first row expects a request for 3,
        // the second for 2 and then 3.
        for (int32_t id : {2, 3, 4}) tapAt(*part(clip(id), "bgBtn"));
        std::vector<Sent> sent;
        // Island 1 reacts in the second row but is not tapped, so it is left out. The id goes out
        // as four bytes, lowest first.
        for (int32_t id : row.reacting)
            if (id >= 2) sent.push_back({ENTER, {uint8_t(id), 0, 0, 0}});
        EXPECT_EQ(requests(), sent) << "a locked island sends nothing";
    }
    // Island 4 was locked a moment ago and becomes the current one without the map being opened
    // again.
    reply(ID_UPDATE, Fields().intv(4));
    EXPECT_TRUE(board->getIslandCompById(4)->clickable()) << "the next island opens";
}

TEST_F(LifeIslandBoard, OccupantNamesShowAsWrittenAndFiguresLoadOncePerSkin) {
    board = openMap();
    ASSERT_TRUE(board);
    reply(CHANGE_HANDS, changeHands(13, "<b>x", PATTON));
    EXPECT_EQ(html(part(clip(13), "playerText")), "<b>&lt;b&gt;x</b>") << "server text is escaped";
    EXPECT_EQ(html(part(clip(13), "nameText")), "") << "forts show no island name";
    EXPECT_EQ(html(part(clip(2), "nameText")), bold("岛2"));
    EXPECT_TRUE(shown(part(clip(13), "passSp")));
    auto* fort = board->getIslandCompById(13);
    // Kept for the comparison after the next packet, which expects this very object back and not
    // just an equal picture.
    auto figure = fort->figure();
    ASSERT_TRUE(figure);
    // The skin is read from the occupant in the proxy, so the expected address follows the general
    // tables.
    const int32_t skin = skinIdOf(*islands->getIslandById(13)->player);
    EXPECT_EQ(figure->url(), GameConst::SWF_URL + "k_" + std::to_string(skin) + ".p");
    EXPECT_DOUBLE_EQ(figure->scaleX(), 0.75);

    reply(CHANGE_HANDS, changeHands(13, "另一人", PATTON));
    EXPECT_EQ(fort->figure(), figure) << "the same skin keeps its figure";
    EXPECT_EQ(html(part(clip(13), "playerText")), bold("另一人"));

    reply(CHANGE_HANDS, changeHands(15, "Me", ZHUKOV));
    ASSERT_TRUE(board->getIslandCompById(15)->figure());
    EXPECT_DOUBLE_EQ(board->getIslandCompById(15)->figure()->scaleX(), 1);

    // The player's general takes another look: the figure on the player's fort follows.
    auto look = GeneralXmlUtild::createGeneralById(PATTON);
    ASSERT_TRUE(look);
    // The new look carries the player's name, the same name that holds fort 15.
    coreOf(*look).name = "Me";
    send(EventConst::SELF_CREATE_ID_UPDATE, look);
    // The fort was taken with ZHUKOV. The note alone, with no packet, must change the occupant in
    // the proxy and then the figure on the board.
    EXPECT_EQ(coreOf(*islands->getIslandById(15)->player).xmlId, PATTON);
    EXPECT_EQ(board->getIslandCompById(15)->figureSkin(), skinIdOf(*look));

    reply(CHANGE_HANDS, changeHands(13));
    EXPECT_FALSE(shown(part(clip(13), "passSp")));
    EXPECT_EQ(html(part(clip(13), "playerText")), "");
}

// Walks one board through taking, losing and retaking an island, then through reward, claim and
// the next countdown. Each step starts from the state the one before it left, so their order can't
// be changed.
TEST_F(LifeIslandBoard, TheRewardPanelCountsDownToTheClaimAndFollowsTheOccupation) {
    auto awards = rt::find<OnlineAwardProxy>();
    ASSERT_TRUE(awards);
    // The seconds arrive before the player holds an island and must be kept until one is taken.
    // 3661 is one hour, one minute and one second.
    reply(REMAIN_SEC, Fields().intv(3661).intv(0).intv(0));
    board = openMap();
    ASSERT_TRUE(board);
    EXPECT_TRUE(shown(board->info1)) << "nobody's island is the player's";
    EXPECT_FALSE(shown(board->info2));

    reply(CHANGE_HANDS, changeHands(14, "Me", PATTON));
    EXPECT_FALSE(shown(board->info1));
    EXPECT_TRUE(shown(board->info2));
    // Island 14 has an exploit of 14 * 10.
    EXPECT_EQ(html(board->awardText), bold("140"));
    EXPECT_EQ(html(board->timeText), bold("01:01:01"));
    EXPECT_FALSE(shown(board->getBtn));
    // Two seconds on the clock take 3661 down to 3659, which reads 01:00:59.
    advance(2000);
    EXPECT_EQ(html(board->timeText), bold("01:00:59"));

    // Losing the island and taking another restarts the countdown.
    reply(CHANGE_HANDS, changeHands(14));
    EXPECT_TRUE(shown(board->info1));
    // A running timer has a positive id. Losing the island leaves 0, while hiding the board at the
    // end leaves -1.
    EXPECT_EQ(board->timerId, 0);
    // 90000 seconds is 25 hours, more than a day, so the text takes its other form: the time
    // string and the day suffix, each in its own bold tag.
    reply(REMAIN_SEC, Fields().intv(90000).intv(0).intv(0));
    reply(CHANGE_HANDS, changeHands(13, "Me", PATTON));
    EXPECT_EQ(html(board->timeText),
              bold(TimeTool::getTimeStr4(90000)) + bold(ClientText::get(LifeIslandMapMediator::TEXT_DAY_SUFFIX)));
    EXPECT_GT(board->timerId, 0);

    // The reward waits: the claim button replaces the countdown; a tap claims type 2.
    reply(AWARD_ADD, Fields().intv(2).str("功勋"));
    // Lets the running countdown tick after the award has arrived, before the panel is read.
    advance(1000);
    EXPECT_EQ(html(board->timeText), "");
    ASSERT_TRUE(shown(board->getBtn));
    // Empties the list so that the claim is the one request compared.
    requests();
    tapAt(*board->getBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{CLAIM, {0x02, 0x00, 0x00, 0x00}}}));
    EXPECT_TRUE(shown(board->getBtn)) << "held until the server takes it";

    // The server takes it: the countdown toward the next reward comes back.
    reply(AWARD_REMOVE, Fields().intv(2));
    EXPECT_FALSE(shown(board->getBtn));
    EXPECT_NE(html(board->timeText), "");
    EXPECT_GT(board->timerId, 0);
    reply(AWARD_ADD, Fields().intv(2).str("功勋"));
    advance(1000);
    // The button is brought back on purpose: the checks after hide() need something on show to be
    // kept.
    ASSERT_TRUE(shown(board->getBtn));

    board->hide();
    EXPECT_EQ(board->timerId, -1);
    EXPECT_TRUE(shown(board->getBtn)) << "a closed board keeps what it showed";
}

// The player holds fort 13 here just as in the countdown test, but no REMAIN_SEC packet has come.
// Holding an island is therefore not enough to switch from info1 to info2.
TEST_F(LifeIslandBoard, WithoutRewardTimesTheOccupantPanelNeverShows) {
    reply(INIT, initBody(2, 0, 0, {{13, "Me", PATTON}}));
    board = openMap();
    ASSERT_TRUE(board);
    EXPECT_TRUE(shown(board->info1));
    EXPECT_FALSE(shown(board->info2));
}

}  // namespace
}  // namespace hud

// The corps list end to end, driven by the input script
// tools/testserver/scenarios/armygroup.input against armygroup.json: the
// corps entry of the intelligence officer opens the board on the list page
// (five rows, the page bar), the last page, the search by id, Alpha's join
// link (op 2051), the create dialog's Enter (op 2049) and the founding
// replies, which close the dialog, clear the badge and name the commander's
// corps. Pictures: build/play-armygroup-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ArmyGroup/CorpsCreateMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"
#include "GameMvc/Mediator/Menu/MainMenuMsgPromptMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "rt/text/TextField.h"
#include "view/comm/HPageBar.h"

using namespace boottest;

namespace {

// What one picture's moment looked like, copied out of the live mediators and proxies because the
// checks run after the script has ended and the screens have moved on. The defaults are what stays
// when a mediator or proxy isn't found, such as tab -1 and page 0.
struct Seen {
    bool board = false, dialog = false, pageBar = false;
    int tab = -1, page = 0, pages = 0;
    std::vector<std::string> rows;
    std::string tag;
    bool inCorps = false, badge = false;
};

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare name comes back
// whole; "build/a.png" gives "a.png".
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ArmyGroupRoad : public RoadFixture {};

TEST_F(ArmyGroupRoad, BrowsesAppliesAndFoundsACorps) {
    startRoad("armygroup.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("armygroup.input"),
        [&](const std::string& file) {
            // A fresh snapshot for each picture, so nothing read for an earlier one carries over.
            Seen s;
            auto board = rt::find<CorpsManagerMediator>();
            auto list = rt::find<CorpsListMediator>();
            auto dialog = rt::find<CorpsCreateMediator>();
            s.board = board && board->isStage();
            s.tab = board ? board->selectedTab() : -1;
            s.dialog = dialog && dialog->isStage();
            if (list && list->hasComponent()) {
                // Row clips that are hidden or absent are skipped, so a short last page counts
                // only the rows on show: two on page 3.
                for (const auto& row : list->rows())
                    if (row.clip && row.clip->visible()) s.rows.push_back(row.nameText->text());
                if (list->pageBar()) {
                    s.pageBar = list->pageBar()->visible();
                    s.page = list->pageBar()->currentPage();
                    s.pages = list->pageBar()->maxPage();
                }
            }
            auto generals = rt::find<GeneralInfosProxy>();
            // selfGeneral is dereferenced unchecked, so once the proxy is found the general must
            // be loaded before a picture is taken. An empty tag means either no proxy or no corps.
            s.tag = generals ? coreOf(*generals->selfGeneral()).armyGroup : "";
            auto info = rt::find<CorpsInfoProxy>();
            s.inCorps = info && info->vo;
            // The badge is looked up by name among the button's children. A button that isn't a
            // container, or has no such child, leaves the flag false.
            if (auto bar = rt::find<RightBottomMediator>())
                if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(bar->armyGroupBtn.get()))
                    if (auto mark = box->getChildByName(MainMenuMsgPromptMediator::BADGE)) s.badge = mark->visible();
            // Keyed by the bare file name, so the names in the checks below must match the
            // script's, and a repeated name keeps the last snapshot.
            seen[fileOf(file)] = s;
            // Draws the state just recorded before the screen is saved, so that picture and
            // snapshot agree.
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    // Indexing the map with a name that was not recorded yields a default Seen, so the checks that
    // expect true or filled values are the ones that prove the picture was taken.
    const Seen& list = seen["play-armygroup-list.png"];
    EXPECT_TRUE(list.board);
    EXPECT_EQ(list.tab, CorpsManagerMediator::LIST);
    EXPECT_EQ(list.rows, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    EXPECT_TRUE(list.pageBar);
    EXPECT_EQ(list.pages, 3);
    const Seen& last = seen["play-armygroup-page3.png"];
    EXPECT_EQ(last.page, 3);
    EXPECT_EQ(last.rows.size(), 2u);
    EXPECT_EQ(seen["play-armygroup-search.png"].rows, std::vector<std::string>{"钢铁连"}) << "id 312";
    const std::vector<std::string>& applied = seen["play-armygroup-applied.png"].rows;
    // This one stops the test on failure, since front() on an empty vector is undefined.
    ASSERT_FALSE(applied.empty()) << "the list shows after the join";
    EXPECT_EQ(applied.front(), "Alpha");
    EXPECT_TRUE(seen["play-armygroup-create.png"].dialog);
    const Seen& founded = seen["play-armygroup-founded.png"];
    EXPECT_FALSE(founded.dialog) << "the reply closes the dialog";
    EXPECT_TRUE(founded.inCorps);
    EXPECT_EQ(founded.tag, "铁军");
    EXPECT_FALSE(founded.badge) << "the badge clears";
    EXPECT_EQ(seen["play-armygroup-city.png"].tag, "");
    EXPECT_TRUE(seen["play-armygroup-city.png"].badge) << "no corps: the badge shows";

    // The whole list is compared, so a second send fails the check as surely as a different
    // payload.
    EXPECT_EQ(received(2051), std::vector<std::string>{"010500416c706861"});
    EXPECT_EQ(received(2049), std::vector<std::string>{"0600e99381e5869b"});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace

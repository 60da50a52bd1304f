// The technology board on the display tree: its title, tabs and help texts,
// the tab buttons decided once by the open string, and the calls it makes
// on its two tab mediators (against spies that record them): update at
// every selection, the gene tab built at its first selection, the
// injection stopped on tab 0 once that tab is built, dispose gene then
// energy at every closing (also before the gene tab was built), the tab
// kept across showings. It opens on an empty store: the default demo sends
// no technologies.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "TechnologyFixture.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabBar.h"
#include "view/technology/TechnologyItem.h"

namespace technology {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// Both spies append to one shared log, so a test can check the order of calls across the two tabs.
// This one writes its entry first and then runs the real method, so the energy tab is really built
// and drawn and the tests can look at its items.
class EnergySpy : public EnergyTransformMediator {
public:
    explicit EnergySpy(Calls calls) : calls_(std::move(calls)) {}
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override {
        calls_->push_back("energy.build");
        EnergyTransformMediator::setViewComponent(std::move(view));
    }
    void update() override {
        calls_->push_back("energy.update");
        EnergyTransformMediator::update();
    }
    void dispose() override {
        calls_->push_back("energy.dispose");
        EnergyTransformMediator::dispose();
    }

private:
    Calls calls_;
};

// Unlike the energy spy, only the build is passed on to the real mediator. Update, stop and
// dispose are recorded and go no further, so the gene tab gets its view while its own drawing,
// animation and disposal code does not run.
class GeneSpy : public GenTransformMediator {
public:
    explicit GeneSpy(Calls calls) : calls_(std::move(calls)) {}
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override {
        calls_->push_back("gene.build");
        GenTransformMediator::setViewComponent(std::move(view));
    }
    void update() override { calls_->push_back("gene.update"); }
    void stopInjectionAnimation() override { calls_->push_back("gene.stop"); }
    // The entry depends on whether a view was set before: "gene.dispose(unbuilt)" if the board
    // closes before the gene tab was first selected, "gene.dispose" afterwards.
    void dispose() override { calls_->push_back(hasComponent() ? "gene.dispose" : "gene.dispose(unbuilt)"); }

private:
    Calls calls_;
};

class TechnologyBoard : public TechnologyTest {
protected:
    // The base set-up has to run first. The mediators held under the two names are then removed so
    // that the spies can take their places before a test opens the board.
    void SetUp() override {
        TechnologyTest::SetUp();
        auto& facade = rt::Facade::getInstance();
        facade.removeMediator(EnergyTransformMediator::NAME);
        facade.removeMediator(GenTransformMediator::NAME);
        facade.registerMediator(std::make_shared<EnergySpy>(calls));
        facade.registerMediator(std::make_shared<GeneSpy>(calls));
    }
    // Shows the board with a follow-up event: the selected index when a tab is given, otherwise
    // the energy update. That choice shows in the log, since the plain form adds an
    // "energy.update" whichever tab is selected. The check is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    std::shared_ptr<TechnologyMediator> open(std::optional<int32_t> tab = std::nullopt) {
        if (tab)
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, *tab));
        else
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::ENERGY_TRANSFORM_UPDATE));
        advance(100);
        auto board = rt::find<TechnologyMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    void close() {
        send(EventConst::HIDE_UI, std::string(TechnologyMediator::NAME));
        advance(100);
    }
    // Returns the log and empties it, so each comparison covers just the calls made since the last
    // take. The vector is cleared in place because the spies hold the same pointer.
    std::vector<std::string> take() {
        auto out = *calls;
        calls->clear();
        return out;
    }
    // Created with the fixture, before SetUp hands it to the spies. GoogleTest builds a new
    // fixture for each test, so the log starts empty.
    Calls calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(TechnologyBoard, OpensOnTheEnergyTabOverAnEmptyStore) {
    enterGame(hud::openString({7}));
    auto board = open();
    EXPECT_EQ(board->titleText(), ClientText::get(TechnologyMediator::TEXT_TITLE));
    EXPECT_EQ(board->tab(), 0);
    EXPECT_EQ(board->helpId(), int(TechnologyMediator::HELP_ENERGY));
    EXPECT_EQ(take(), (std::vector<std::string>{"energy.build", "energy.update", "energy.update"}))
        << "built with the board, drawn by the first selection, then by the opener's follow-up";
    ASSERT_TRUE(board->menuTabBar);
    auto tab0 = board->menuTabBar->getBar(0), tab1 = board->menuTabBar->getBar(1);
    ASSERT_TRUE(tab0 && tab1);
    EXPECT_TRUE(tab0->visible()) << "open index 7";
    EXPECT_FALSE(tab1->visible()) << "open index 37 is closed";
    EXPECT_TRUE(board->energyView()->visible());
    // The gene view is already there, though the log above holds no "gene.build": the board has
    // the container before the mediator fills it.
    EXPECT_FALSE(board->geneView()->visible());
    auto energy = rt::find<EnergyTransformMediator>();
    ASSERT_TRUE(energy->hasComponent());
    for (const auto& item : energy->techItems()) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->visible()) << "no technologies held";
    }
}

TEST_F(TechnologyBoard, TheButtonsAreDecidedOnceAndLaidOutWithoutGaps) {
    enterGame(hud::openString({37}));
    auto board = open();
    auto tab0 = board->menuTabBar->getBar(0), tab1 = board->menuTabBar->getBar(1);
    EXPECT_FALSE(tab0->visible());
    EXPECT_TRUE(tab1->visible());
    EXPECT_DOUBLE_EQ(tab1->x(), 0) << "the hidden button leaves no gap";
    EXPECT_TRUE(board->energyView()->visible()) << "the energy tab shows with no button at all";
    close();
    // The string is changed without any message being sent. If a new showing decided the buttons
    // again, tab 1 would now be hidden.
    guide()->openStr = hud::openString({});
    open();
    EXPECT_TRUE(tab1->visible()) << "later showings leave the buttons to the open-state pass";
    pushOpenLv(hud::openString({7, 37}));
    advance(100);
    EXPECT_TRUE(tab0->visible()) << "the pass shows a feature that has opened";
    EXPECT_DOUBLE_EQ(tab0->x(), 0) << "at the place it had when the bar was built";
}

TEST_F(TechnologyBoard, TheTabCallsFollowTheSelection) {
    enterGame(hud::openString({7, 37}));
    auto board = open();
    // Drops the entries of the first opening, so the next check sees the closing alone.
    take();
    close();
    EXPECT_EQ(take(), (std::vector<std::string>{"gene.dispose(unbuilt)", "energy.dispose"}));

    // The same board is reused, so the pointer taken above stays good. Moving from tab 0 to tab 1
    // builds the gene tab before updating it, and no energy call is made.
    open(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"gene.build", "gene.update"}));
    EXPECT_EQ(board->tab(), 1);
    EXPECT_EQ(board->helpId(), int(TechnologyMediator::HELP_GENE));
    EXPECT_FALSE(board->energyView()->visible());
    EXPECT_TRUE(board->geneView()->visible());
    send(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, 1);
    EXPECT_TRUE(take().empty()) << "the tab already selected";

    send(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, 0);
    // The stop appears because the gene tab is built by now; the first opening selected tab 0
    // without one.
    EXPECT_EQ(take(), (std::vector<std::string>{"energy.update", "gene.stop"}));
    EXPECT_EQ(board->helpId(), int(TechnologyMediator::HELP_ENERGY));
    send(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"gene.update"})) << "built once";
    close();
    EXPECT_EQ(take(), (std::vector<std::string>{"gene.dispose", "energy.dispose"}));

    // The HUD button keeps the tab last chosen and redraws the hidden energy tab.
    open();
    EXPECT_EQ(board->tab(), 1);
    // The one entry comes from the follow-up event. With no "gene.update" beside it, reopening
    // does not select the kept tab again.
    EXPECT_EQ(take(), (std::vector<std::string>{"energy.update"}));
    EXPECT_TRUE(board->geneView()->visible());
}

}  // namespace
}  // namespace technology

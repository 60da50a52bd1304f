#pragma once
// The widget gallery: one of each control of the widget kit with sample
// data on one board (the controls page), and the item cells on another (the
// cells page, CellsPage.h), so that a person can check the kit by eye (in a window,
// where every control answers the pointer, or as a headless screenshot).
// Not part of the game: it wraps the skins of res/skins/gallerySwf.xml as a
// board's mediator would, and writes what the controls report into an event
// line on the board.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

class CheckBox;
class ComboList;
class CTabBar;
class GridView;
class HPageBar;
class ListView;
class NumericStepper;
class RewardView;
class StateView;
class TabBar;
class TabView;
class VList;
namespace rt {
class TextField;
}

namespace gallery {

struct CellsPage;

enum class Page { Controls, Cells };

class Gallery {
public:
    // Reads the tables and skins below resRoot (a folder), measures the
    // stage as a phone screen and builds the page's board on it.
    Gallery(rt::Stage& stage, const std::string& resRoot, Page page = Page::Controls);
    ~Gallery();

    // Opens the shared action menu from the player name, as a tap on it does.
    void openMenu();
    // The last events the controls reported, newest last.
    const std::vector<std::string>& events() const { return events_; }

    std::shared_ptr<rt::Sprite> root;  // design units, scaled to the screen
    std::shared_ptr<rt::DisplayObjectContainer> board;
    std::shared_ptr<rt::Sprite> interActive;
    std::vector<std::unique_ptr<CheckBox>> checkBoxes;
    std::unique_ptr<StateView> states;
    std::unique_ptr<NumericStepper> stepper;
    std::unique_ptr<HPageBar> pageBar;
    std::unique_ptr<CTabBar> ctab;
    std::unique_ptr<VList> list;
    std::shared_ptr<GridView> grid;
    std::shared_ptr<ListView> row;
    std::shared_ptr<TabBar> tabBar;
    std::unique_ptr<TabView> tabView;
    std::vector<std::shared_ptr<RewardView>> rewards;
    std::shared_ptr<ComboList> combo;
    std::shared_ptr<rt::TextField> playerName;
    std::unique_ptr<CellsPage> cells;  // the cells page only

private:
    void note(const std::string& event);
    void buildControls();
    void buildLists();
    void buildTabs();
    void buildRewards();
    void buildMenus();
    std::shared_ptr<rt::DisplayObjectContainer> part(const std::string& name) const;

    rt::Stage& stage_;
    std::shared_ptr<rt::TextField> eventLine_;
    std::vector<std::string> events_;
};

}  // namespace gallery

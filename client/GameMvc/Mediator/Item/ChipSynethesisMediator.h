#pragma once
// The chip grid: every chip of the bag in a scrolling grid inside a host tab
// (two instances, registered at start: "ChipSynethesisMediator" in the mount
// chip tab, 305 x 305 with gaps of 20; "ChipSynethesisMediator_equip" in the
// workshop's chip tab, 330 x 258 with gaps of 28; both 4 columns). Every
// cell carries container code 15. A press on a cell waits for its first
// move, which drags a clone of the cell (the drag router's "ITEM_DRAG_M"),
// or for its release, the tap, which moves the selection highlight. The
// host's allBtn (client text 2126) merges all chips ("CHIP_COMPOUND_S"
// type 4), arrangeBtn (2128) re-lays the grid from the bag.
//
// The grid scrolls in its window (see scrollTo).
//
// The grid follows the bag through its notifications once built, also while
// its host is closed: chips entering and leaving the bag, local moves
// ("CHIP_MOVE"), chip locks and chip changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

class GridView;
class ItemView;
class ChipItemVo;
namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

// The build options a host hands to the chip grid.
struct ChipGridOptions {
    std::shared_ptr<rt::DisplayObjectContainer> chipView;  // the host's skin with allBtn and arrangeBtn
    double w = 305;
    double h = 305;
    int hcount = 4;
    int hInterval = 20;
    bool isShowEquip = false;
};

class ChipSynethesisMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ChipSynethesisMediator";
    static constexpr const char* NAME_EQUIP = "ChipSynethesisMediator_equip";
    static constexpr double CELL = 58;
    static constexpr double BG_ROW = 48;
    static constexpr uint32_t TEXT_ALL = 2126, TEXT_ARRANGE = 2128;

    explicit ChipSynethesisMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ChipSynethesisMediator() override;

    using ComponentBaseMediator::init;
    // Builds the grid once.
    void init(const ChipGridOptions& options);
    // Shows the grid (refilled from the bag) inside the host at (x, y); it
    // follows the host on and off the stage from then on.
    void setParent(const std::shared_ptr<rt::DisplayObjectContainer>& host, double x, double y);
    void show() override;
    // Takes the bag's chips again, in bag order.
    void refill();

    ItemView* getItemViewByPropId(int32_t id) const;
    std::shared_ptr<ChipItemVo> getChipVoByIndex(int place) const;
    void removeItem(const ItemVoPtr& chip);

    const std::shared_ptr<GridView>& gridView() const { return grid_; }
    const std::shared_ptr<rt::Sprite>& background() const { return background_; }
    const ChipGridOptions& options() const { return options_; }
    ItemView* currentCell() const { return current_; }
    bool lockStatus = false;

    // The window over the grid scrolls vertically: by the wheel, and by a
    // drag that starts on an empty place (a drag from a cell moves the chip).
    static constexpr double WHEEL_STEP = 40;
    double scrollY() const { return scrollY_; }
    // Kept between 0 and the grid's drawn height less the window's.
    void scrollTo(double y);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void addCell(const ItemVoPtr& item, int place = -1);
    void fillCell(ItemView& cell, const ItemVoPtr& item, bool refill);
    void drawBackground();
    void press(rt::Event& e);
    void startScrollDrag(rt::Event& e);
    void released(ItemView& cell);
    bool listed(const ItemVo& item) const;

    ChipGridOptions options_;
    std::shared_ptr<rt::Sprite> own_;
    std::shared_ptr<rt::Sprite> window_;
    std::shared_ptr<rt::Sprite> panel_;
    std::shared_ptr<rt::Sprite> background_;
    std::shared_ptr<GridView> grid_;
    std::shared_ptr<rt::ClipPlayer> highlight_;
    std::shared_ptr<rt::DisplayObjectContainer> host_;
    ItemView* current_ = nullptr;
    std::shared_ptr<ItemView> pressed_;
    double scrollY_ = 0, contentHeight_ = 0;
    rt::ListenerScope listeners_;
    rt::ListenerScope hostListeners_;
    rt::ListenerScope pressListeners_;
};

#pragma once
// The one item tip of every screen. Item cells register with it; a tap on a
// registered cell opens the tip beside the cell and the next press anywhere
// outside the tip closes it. Ordinary items and chips show the item view
// ("itemTipSkin"), equipment (type 1) one or two equipment views
// ("equipTipSkin": the tapped piece, and the piece the tip's general wears
// in that slot). An item in the bag (container 1) or worn by a general (2)
// also carries the row of action buttons (ItemMenuView_Mobile).
//
// Nothing shows until the item-effect library ("itemEffectSwf") has loaded;
// a tap asks for it, so a later tap works. The tip is the third of the
// tooltips on the root (ToolTips.h): its children take presses, and a press
// on them stops at the tip, so it neither closes the tip nor reaches what
// lies below. `unregister` of any cell (a cell refilled, cleared or torn
// down) closes the tip.
//
// Children, bottom to top: two frames ("ToolTipSkin1", each 12 px wider and
// taller than its view, at least 130 tall), then the view list at (6, 6)
// holding one view or two views side by side. The countdown line of a
// listed view is written at the show and every second while any listed
// countdown has not finished.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "view/ToolTip/TipSingleton.h"

class EquipVo;
class ItemView;
class ItemMenuView_Mobile;
class ListView;
namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

class ItemTip : public TipSingleton<ItemTip> {
public:
    static constexpr const char* LIBRARY = "itemEffectSwf";
    static constexpr double BORDER = 6;
    static constexpr double VIEW_GAP = 15;
    static constexpr double BUTTON_GAP = 30;
    static constexpr double FRAME_PAD = 12;
    static constexpr double MIN_FRAME_HEIGHT = 130;
    static constexpr double RIGHT_OF_ANCHOR = 100;
    static constexpr double MIRROR_GAP = 12;
    static constexpr double BOTTOM_MARGIN = 20;
    static constexpr double ROW_LEFT = 10;
    static constexpr double DESC_WIDTH = 175;
    static constexpr double TICK_MS = 1000;

    static constexpr const char* GREEN_COLOR = "#00ff0c";
    static constexpr const char* RED_COLOR = "#ff0000";
    static constexpr const char* WHITE_COLOR = "#ffffff";
    static constexpr const char* ORANGE_COLOR = "#ff7e00";
    static constexpr const char* BLUE_COLOR = "#04eaf2";
    static constexpr const char* GRAY_CLOLOR = "#999999";
    static constexpr const char* HOLE_GREY = "#6F6765";

    // Client texts of the item view.
    static constexpr uint32_t TEXT_LEVEL = 3516, TEXT_STACK = 3517, TEXT_PRICE = 3503;
    static constexpr uint32_t TEXT_CHIP_LEVEL = 3529, TEXT_CHIP_POWER = 3530;
    // Client texts of the equipment views.
    static constexpr uint32_t TEXT_WORN = 3520, TEXT_TYPE = 3501, TEXT_PROFESSION = 3504, TEXT_USE_LEVEL = 3505;
    static constexpr uint32_t TEXT_SUPER = 3515, TEXT_EQUIP_PRICE = 3518, TEXT_CHIPS = 3519, TEXT_EMPTY_HOLE = 3531;
    static constexpr uint32_t TEXT_ANY_LEVEL = 3535, TEXT_SEX = 3537, TEXT_FEMALE = 3538, TEXT_MALE = 3539;
    static constexpr uint32_t TEXT_POINTS = 3540;
    // Rows of GameConst::OPEN_LV_ARR: strengthening (stars) and chip inlay.
    static constexpr std::size_t STAR_ROW = 33, CHIP_ROW = 46;
    static constexpr int32_t STAR_FRAMES = 100;
    static constexpr double STAR_GAP = 23, SUPER_STAR_FPS = 6;
    static constexpr std::size_t CHIP_ROWS = 8;

    ItemTip();
    ~ItemTip() override;

    // From now on a tap on the cell opens the tip for its item; twice has
    // the effect of once.
    static void register_(ItemView& cell);
    // Closes the tip, whichever cell it shows, and drops the cell's tap.
    static void unregister(ItemView& cell);
    static bool isRegistered(const ItemView& cell);

    // The tap on a registered cell: shows, places and opens the tip, and
    // waits for the next press on the stage. Nothing when the show shows
    // nothing.
    void openFor(ItemView& cell);
    // Fills the tip for the cell; false when nothing shows (library not
    // loaded, no item).
    bool show(ItemView& cell);
    // Stops the countdown and hides the tip; the views stay in the list
    // until the next show.
    void hide();
    bool isOpen() const { return visible(); }

    // The item view filled for the item (made once, reused).
    std::shared_ptr<rt::DisplayObjectContainer> getItemTipView(const ItemVo& item);
    // An equipment view from the pool, filled for the piece; the header
    // heads a worn piece's view.
    std::shared_ptr<rt::DisplayObjectContainer> getEquipTip(const std::shared_ptr<EquipVo>& piece,
                                                            const std::string& header = "");
    // A star clip (frames 1 to 100) or a playing super star, pooled.
    std::shared_ptr<rt::MovieClip> getStar();
    std::shared_ptr<rt::ClipPlayer> getSuperStart();

    ListView& viewList() const { return *viewList_; }
    ListView& buttonRow() const { return *buttonRow_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& frame(int i) const { return frames_[i ? 1 : 0]; }
    ItemMenuView_Mobile* menu() const { return menu_.get(); }
    const ItemVoPtr& itemvo() const { return item_; }
    const GeneralVOPtr& general() const { return general_; }
    bool countdownRunning() const { return timer_.running(); }
    // The views in the list, first the tapped item's.
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> views() const;
    std::size_t pooledEquipViews() const { return equipPool_.size(); }
    std::size_t pooledStars() const { return starPool_.size(); }
    std::size_t pooledSuperStars() const { return superStarPool_.size(); }
    std::size_t pooledChipRows() const { return chipRowPool_.size(); }

    // A fifth of the price, the fraction dropped.
    static int32_t sellPrice(int32_t junpiaoPrice);
    // The mall lines of an item by limitedType (0 count, 1 time, 2 both).
    static std::string mallLines(const ItemVo& item);

protected:
    void reset() override;

private:
    struct EquipViewParts {
        std::shared_ptr<rt::DisplayObjectContainer> view;
        std::vector<std::shared_ptr<rt::MovieClip>> stars;
        std::vector<std::shared_ptr<rt::ClipPlayer>> superStars;
        std::vector<std::shared_ptr<rt::DisplayObjectContainer>> chipRows;
    };
    struct Countdown {
        std::shared_ptr<rt::TextField> line;
        ItemVoPtr item;
    };

    void showEquipment(ItemView& cell);
    void addButtons(rt::DisplayObjectContainer& view, ItemView& cell);
    void catchPresses(rt::DisplayObjectContainer& view);
    void returnViews();
    void returnEquipView(EquipViewParts& parts);
    void fillEquipView(EquipViewParts& parts, const EquipVo& piece, const std::string& header);
    void fillChipRows(EquipViewParts& parts, rt::DisplayObjectContainer& block, const EquipVo& piece);
    void listCountdown(rt::DisplayObjectContainer& view, const ItemVoPtr& item);
    void tick();
    void fitFrames();
    void place(ItemView& cell, rt::Point anchor);
    void watchStage();

    std::shared_ptr<rt::DisplayObjectContainer> frames_[2];
    std::shared_ptr<ListView> viewList_;
    std::shared_ptr<ListView> buttonRow_;
    std::unique_ptr<ItemMenuView_Mobile> menu_;
    std::shared_ptr<rt::DisplayObjectContainer> itemView_;
    std::shared_ptr<rt::DisplayObjectContainer> catcher_;
    std::vector<EquipViewParts> equipInUse_;
    std::vector<EquipViewParts> equipPool_;
    std::vector<std::shared_ptr<rt::MovieClip>> starPool_;
    std::vector<std::shared_ptr<rt::ClipPlayer>> superStarPool_;
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> chipRowPool_;
    std::vector<Countdown> countdowns_;
    ItemVoPtr item_;
    GeneralVOPtr general_;
    rt::TimerScope timer_;
    rt::ListenerScope stageWatch_;
    rt::ListenerScope ownListeners_;
};

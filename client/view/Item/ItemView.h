#pragma once
// The item cell: one item record as a 58 x 58 cell with its picture, stack
// label, quality border, lock badge and expiry badge, hooked to the item tip.
// It takes input as a whole (its children take none) and shows a hand
// cursor.
//
// Children, bottom to top: background (bgType 1 small, above 1 large; the
// cell then takes its size), picture, border layer, lock badge, expiry badge
// at (2, 2), stack label, load percentage. The art is the item cell art of
// Assets (the classes of "itemEffectSwf", taken once that library has
// loaded; a cell made before shows the picture and the label, and takes the
// art when it arrives).
//
// Picture: "item/" + maxPicId + ".j" below the picture root, from the one
// loader of that address in the shared queue (ItemPictures), its pixels
// shared, centred in the cell once they arrive; while another cell's load
// of it runs the percentage shows. Border: equipment whose super attribute
// is active gets the animated border of its quality (4 and 5; the large
// forms with bgType 2) from the pools of Assets, everything else the
// quality border of qualities 2 to 6 (quality 6 has a gold border of its
// own), none below.
//
// Expiry: a time-limited mall item shows the timed badge; an item whose
// countdownTime is a moment shows it too and is tracked by one 1000 ms timer
// shared by all cells (running only while a cell is tracked; a second cell
// showing the same item instance is not tracked). At the moment the item is
// marked expired (countdownTime -1), the cell shows the expired badge and
// dispatches "TIME_OUT". An item that arrives expired shows the expired
// badge at once.
//
// Teardown: taken off its parent, the cell stops being tracked and, unless
// autoDestroy is false, lets go of its tips, borders, picture and label
// (destroy); a cell with autoDestroy false is tracked again when put back.
#include <memory>
#include <string>

#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "view/layout/GridItemView.h"

namespace rt {
class AssetLoader;
class ClipPlayer;
class TextField;
}  // namespace rt

class ItemView : public GridItemView {
public:
    static constexpr double SIZE = 58;
    static constexpr const char* ART_LIBRARY = "itemEffectSwf";
    static constexpr const char* TIME_OUT = "TIME_OUT";
    static constexpr double EXPIRY_TICK_MS = 1000;

    explicit ItemView(ItemVoPtr item = nullptr, bool isTip = true, int bgType = 0, bool autoDestroy = true);
    ~ItemView() override;

    // A dialog's one item cell ("itemCell", with tips, kept by the dialog):
    // made and added to the board on first use, then placed and filled.
    static void showIn(rt::DisplayObjectContainer& board, std::shared_ptr<ItemView>& cell, ItemVoPtr item, double x,
                       double y);

    // The first fill.
    void init(ItemVoPtr item, bool isTip = true, int bgType = 0);
    // Shows another item, or clears the cell for none (the container code,
    // the background and the index stay). Undoes a host's filters and
    // hiding.
    virtual void changeData(ItemVoPtr item, bool isTip = true);
    // The stack label for a count: above 9999 the digits without the last
    // four and "W" (12345 shows 1W); shown above 1 (always in container 19).
    virtual void updateLabel(int32_t count);
    // Redraws the border from the item.
    void setEffect();
    // The packets' effect kind of a new or grown stack; nothing is drawn.
    void addeffect(int32_t kind) { (void)kind; }
    // A new cell for the same item without tip, with the same background
    // and container code.
    virtual std::shared_ptr<ItemView> clone() const;
    // Lets go of the tips, borders, picture and label; nothing when
    // autoDestroy is false.
    void destroy() override;

    bool isItemView() const override { return true; }
    ItemVoPtr itemVo() const override { return item_; }
    // Sets the item shown without refilling; none also stops the tracking.
    void setItemVo(ItemVoPtr item);

    // The shown item's lock flag; writing it (with an item) writes the item
    // and shows or removes the lock badge at (w - badge width - 6, 6).
    bool isLock() const { return item_ && item_->isLock; }
    void setLock(bool locked);
    bool isLabel() const { return isLabel_; }
    void setIsLabel(bool v);
    // A plain tap tooltip for the cell while it holds no item ("" none);
    // every refill clears it.
    const std::string& dataNullTip() const { return dataNullTip_; }
    void setDataNullTip(const std::string& text);

    int bgType() const { return bgType_; }
    bool isTip() const { return isTip_; }
    bool autoDestroy() const { return autoDestroy_; }
    void setAutoDestroy(bool v) { autoDestroy_ = v; }
    int containerType = -1;
    bool isGift = false;  // set by the reward lists for their cells

    const std::shared_ptr<rt::TextField>& stackLabel() const { return label_; }
    // The shown picture (null while none shows) and the load percentage.
    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::TextField>& percentText() const { return percent_; }
    const std::shared_ptr<rt::Sprite>& borderLayer() const { return borderLayer_; }
    // The expiry badge (null without one) and the lock badge slot.
    const std::shared_ptr<rt::DisplayObject>& countdownBitmap() const { return expiryBadge_; }
    const std::shared_ptr<rt::DisplayObject>& lockBadge() const { return lockBadge_; }

    // Cells tracked by the expiry timer, and whether the timer runs.
    static size_t trackedCells();
    static bool expiryTimerRunning();

protected:
    // Writes the label for the shown item (the stack count; chips their level).
    virtual void showLabel();
    // After every fill and refill (also with none).
    virtual void afterFill() {}
    // Puts a badge into the lock badge slot (null removes it).
    void setBadge(std::shared_ptr<rt::DisplayObject> badge, double x, double y);

private:
    void fill();
    void showPicture();
    void watchPicture();
    void pictureArrived();
    void forgetPicture();
    void showExpiry();
    void registerTip();
    void unregisterTips();
    void returnBorder();
    void setBackground(int bgType);
    // The art of Assets, come after the cell was made: background, border,
    // badges, the picture centred again.
    void takeArt();
    void track();
    void untrack();
    friend struct ItemExpiry;

    ItemVoPtr item_;
    bool isTip_ = true;
    int bgType_ = 0;
    bool autoDestroy_ = true;
    bool isLabel_ = true;
    bool destroyed_ = false;
    std::string dataNullTip_;
    std::shared_ptr<rt::DisplayObject> background_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<rt::AssetLoader> loader_;
    std::shared_ptr<rt::Sprite> borderLayer_;
    std::shared_ptr<rt::ClipPlayer> superBorder_;
    std::string superKey_;
    std::shared_ptr<rt::DisplayObject> lockBadge_;
    std::shared_ptr<rt::DisplayObject> expiryBadge_;
    std::shared_ptr<rt::TextField> label_;
    std::shared_ptr<rt::TextField> percent_;
    rt::ListenerScope pictureListeners_;
    uint64_t artWait_ = 0;  // the wait for the art of Assets (0 none)
};

#pragma once
// The item cell: one item record as a 58 x 58 cell with its picture, stack
// label, quality border, lock badge and expiry badge. It takes input as a
// whole (its children take none) and shows a hand cursor.
//
// Children, bottom to top: background (bgType 1 small, above 1 large; the
// cell then takes its size), picture, border, lock badge, expiry badge at
// (2, 2), stack label. The art is the item cell art of Assets (the classes
// of "itemEffectSwf" it takes once that library has loaded; a cell without
// them shows the picture and the label only); the picture is "item/" +
// maxPicId + ".j" below the picture root, loaded by an ImageComponent
// (picture 1 standing in for one that cannot be read) and centred in the
// cell once it shows. The label has the usual black outline.
//
// This is the cell the widget kit needs (reward views, grids, drags); the
// items feature completes it (the item tip, the expiry countdown).
#include <memory>

#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/GridItemView.h"

namespace rt {
class TextField;
}

class ItemView : public GridItemView {
public:
    static constexpr double SIZE = 58;
    static constexpr const char* ART_LIBRARY = "itemEffectSwf";

    explicit ItemView(ItemVoPtr item = nullptr, bool isTip = true, int bgType = 0, bool autoDestroy = true);
    ~ItemView() override;

    // The first fill.
    void init(ItemVoPtr item, bool isTip = true, int bgType = 0);
    // Shows another item, or clears the cell for none (the container code,
    // the background and the index stay).
    void changeData(ItemVoPtr item, bool isTip = true);
    // The stack label for a count: above 9999 the digits without the last
    // four and "W" (12345 shows 1W); shown above 1 (always in container 19).
    void updateLabel(int32_t count);
    // Redraws the quality border from the item.
    void setEffect();
    // A new cell for the same item without tip, with the same background
    // and container code.
    std::shared_ptr<ItemView> clone() const;
    // Lets go of the picture and the tooltip.
    void destroy() override;

    bool isItemView() const override { return true; }
    ItemVoPtr itemVo() const override { return item_; }

    // The shown item's lock flag; writing it (with an item) writes the item
    // and shows or removes the lock badge.
    bool isLock() const { return item_ && item_->isLock; }
    void setLock(bool locked);
    bool isLabel() const { return isLabel_; }
    void setIsLabel(bool v);

    int bgType() const { return bgType_; }
    bool isTip() const { return isTip_; }
    bool autoDestroy() const { return autoDestroy_; }
    int containerType = -1;

    const std::shared_ptr<rt::TextField>& stackLabel() const { return label_; }
    const std::shared_ptr<ImageComponent>& picture() const { return picture_; }

private:
    void show(ItemVoPtr item);
    void showPicture();
    void centrePicture();
    void showExpiry();
    void registerTip();
    void setBackground(int bgType);

    ItemVoPtr item_;
    bool isTip_ = true;
    int bgType_ = 0;
    bool autoDestroy_ = true;
    bool isLabel_ = true;
    std::shared_ptr<rt::DisplayObject> background_;
    std::shared_ptr<ImageComponent> picture_;
    std::shared_ptr<rt::Sprite> borderLayer_;
    std::shared_ptr<rt::DisplayObject> lockBadge_;
    std::shared_ptr<rt::DisplayObject> expiryBadge_;
    std::shared_ptr<rt::TextField> label_;
    rt::ListenerScope pictureListeners_;
};

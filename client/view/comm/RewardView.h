#pragma once
// One reward or one cost on an editor-drawn skin: an icon clip with one
// frame per reward kind (frame n shows kind n), the count field "numText"
// and the name field "labelText", in one of three layouts:
//
//   0  icon; an item shows as an item cell with the count as its stack, a
//      general shows the icon only, other kinds show the count (a tap on
//      the count names the reward with its count, a tap on the icon names it)
//   1  no icon; the name field shows name*count
//   2  icon; items and generals show name*count, other kinds as in layout 0
//
// A board places a reward view over a skin of its own layout: the view
// takes the skin's place in the skin's parent. Without a skin the built-in
// RewardBaseSkin is used. The icon goes to the kind's frame only when it
// has that many frames. The three children are required.
#include <memory>
#include <optional>

#include "VO/RewardVo.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}

class RewardView : public rt::Sprite {
public:
    static constexpr uint32_t NULL_DATA_TEXT = 4845;  // client text of an empty reward

    // A view over the skin (none: the built-in skin, made on first need).
    // A skin placed in a board's layout is taken out of it: the view takes
    // its position and is added to the skin's parent, above the other
    // children, with the skin at (0, 0) inside.
    static std::shared_ptr<RewardView> create(std::shared_ptr<rt::DisplayObjectContainer> skin = nullptr,
                                              std::optional<RewardVo> reward = std::nullopt);
    // A view over a skin that no board holds (see create()).
    explicit RewardView(std::shared_ptr<rt::DisplayObjectContainer> skin = nullptr);
    ~RewardView() override;

    const std::optional<RewardVo>& data() const { return data_; }
    // Shows the reward (or none) by the layout, clearing what the previous
    // one left: the item cell and the tooltips.
    void setData(std::optional<RewardVo> reward);

    int showType() const { return showType_; }
    // Takes effect at the next setData.
    void setShowType(int type);
    // Whether an empty reward shows client text 4845 in the name field.
    bool showNullData = false;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    void setSkin(std::shared_ptr<rt::DisplayObjectContainer> skin);
    const std::shared_ptr<rt::TextField>& numText() const { return numText_; }
    const std::shared_ptr<rt::TextField>& labelText() const { return labelText_; }
    const std::shared_ptr<rt::MovieClip>& icon() const { return icon_; }
    // The item cell that an item reward put into the skin, or null.
    const std::shared_ptr<rt::DisplayObject>& itemCell() const { return itemCell_; }
    // The kind shown, -1 when none.
    int shownType() const { return shownType_; }

private:
    void clear();
    void layOut(const RewardVo& reward);
    void showIcon(int type);
    void fit(rt::TextField& field);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> icon_;
    std::shared_ptr<rt::TextField> numText_, labelText_;
    std::shared_ptr<rt::DisplayObject> itemCell_;
    std::optional<RewardVo> data_;
    int showType_ = 0;
    int shownType_ = -1;
};

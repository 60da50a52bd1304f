#pragma once
// One node of the gene tab, a sprite at the place of its node skin
// ("item1".."item6"). The skin holds the picture "item_mc" (frame 1 plain,
// frame 2 pressed), the clip "mask_mc" and the launch button "lunch_mc"
// under the picture. The item adds the split picture (hidden, no input,
// clipped by "mask_mc"), the name plate "TecNameBox" with the name, the cap
// label (client text 737 in red, dark outline) and the border
// "EneryTransformBorder" (no input) with its marks "red_mc" and "green_mc".
//
// Events (bubbling): "itemDown" when the picture is pressed and the node is
// affordable, "itemClick" when the picture is released, "lunchClick" when
// the launch button is released, "itemOver" when the pointer enters the
// picture.
//
// Setting the record redraws: the name and the description as the hold
// tooltip of the item; a capped node (value >= maxValue) hides both marks,
// greys its skin, takes no input on the picture and the launch button,
// closes and shows the cap label; a node below its cap is enabled again
// (its skin too, should a reply lift the cap) and shows the green mark
// playing when affordable, else the red mark on border frame 3.
//
// `open` hides the picture and slides its halves apart, uncovering the
// launch button; `reset` slides them back and shows the picture again.
#include <cstdint>
#include <memory>

#include "VO/potential/PotentialTreeVo.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
class PotentialBitmapSplitEffect;

class PotentialItem : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* BORDER_CLASS = "EneryTransformBorder";
    static constexpr const char* NAME_BOX_CLASS = "TecNameBox";
    static constexpr const char* ITEM_DOWN = "itemDown";
    static constexpr const char* ITEM_CLICK = "itemClick";
    static constexpr const char* LUNCH_CLICK = "lunchClick";
    static constexpr const char* ITEM_OVER = "itemOver";
    static constexpr uint32_t TEXT_FULL = 737, RED = 0xff0000;
    static constexpr int BORDER_PLAIN = 1, BORDER_SHORT = 3;

    explicit PotentialItem(std::shared_ptr<rt::DisplayObject> skin);
    ~PotentialItem() override;
    // The item made over the node skin, at its place and depth.
    static std::shared_ptr<PotentialItem> inPlace(const std::shared_ptr<rt::DisplayObject>& skin);

    const PotentialTreeVoPtr& data() const { return data_; }
    void setData(PotentialTreeVoPtr record);
    bool capped() const { return data_ && data_->value >= data_->maxValue; }
    bool affordable() const { return data_ && data_->moneyIsEnough; }

    void open();
    void reset();
    bool opened() const { return opened_; }
    // Greyed without input while an injection of this node is under way.
    void setStudying(bool on);
    // Shows the pressed frame of the picture.
    void press();
    // The green mark rewound and stopped (the board closing).
    void rewindMark();

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& picture() const { return picture_; }
    const std::shared_ptr<rt::DisplayObject>& lunchButton() const { return lunch_; }
    const std::shared_ptr<PotentialBitmapSplitEffect>& splitEffect() const { return split_; }
    const std::shared_ptr<rt::MovieClip>& border() const { return border_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return name_; }
    const std::shared_ptr<rt::TextField>& capLabel() const { return cap_; }
    std::shared_ptr<rt::DisplayObject> redMark() const;
    std::shared_ptr<rt::MovieClip> greenMark() const;

private:
    void setSkinEnabled(bool on);

    std::shared_ptr<rt::DisplayObject> skin_, lunch_, nameBox_;
    std::shared_ptr<rt::MovieClip> picture_, border_;
    std::shared_ptr<PotentialBitmapSplitEffect> split_;
    std::shared_ptr<rt::TextField> name_, cap_;
    PotentialTreeVoPtr data_;
    bool opened_ = false;
};

#pragma once
// One training seat row of the team board's training tab: the skin
// "TrainListCellSkin" of "hometownSwf" with `nameText`, `jobText`,
// `levelText`, `expText`, `iconSp` (the portrait at 6, 6), `expMc` (the
// experience bar, under a mask scaled by the experience fraction),
// `quickBtn`, `openBtn`, `levelUpBtn` (one frame per quality, its caption
// the child "label": the rate in the quality's colour), `bgSp` (one frame
// per quality), `costSp` (holds a reward view with the quick-training
// price), `costText` (client text 794), `hitTestSp` (hidden; the drop area)
// and `expBg` (the bar's track, shown on open seats).
//
// The data is a TrainVOPtr. An open seat shows its quality, rate and
// general (a tap on its portrait opens the general card); a closed seat
// only the open button, greyed and without taps while locked. A tap on the open, quality or quick button raises a
// TrainTapEvent for the tab; rows are never selected.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "VO/TrainVO.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ImageComponent;
class RewardView;

// Raised (bubbling) by a row when one of its buttons is tapped.
class TrainTapEvent : public rt::EventOf<TrainTapEvent> {
public:
    static constexpr const char* TAP = "trainTap";
    enum class Part { Open, LevelUp, Quick };
    TrainTapEvent(TrainVOPtr seat, Part part) : EventOf(TAP, true, false), seat(std::move(seat)), part(part) {}
    TrainVOPtr seat;
    Part part;
};

class TrainListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "hometownSwf";
    static constexpr const char* SKIN_CLASS = "TrainListCellSkin";
    static constexpr uint32_t TEXT_QUICK = 79;
    static constexpr uint32_t TEXT_FREE = 794;
    static constexpr uint32_t TEXT_LOCKED = 8651;  // VIP {x} opens it
    static constexpr uint32_t EMPTY_EXP_COLOR = 0x666666;

    TrainListCell();
    ~TrainListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    // Rows are never selected.
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    // The quick button's tooltip, whether quick trainings are left (else
    // the button greys but still takes taps), and the cost.
    void flyOverTip(const std::string& tip, bool enable, const std::optional<TrainCost>& cost);
    // The quality button's tooltip ("" for none); setData clears it.
    void setLevelUpTip(const std::string& tip);

    const TrainVOPtr& seat() const { return seat_; }
    // The tooltips now on the row, its quick button and its quality button
    // ("" for none).
    const std::string& rowTip() const { return rowTip_; }
    const std::string& quickTip() const { return quickTip_; }
    const std::string& levelUpTip() const { return levelUpTip_; }
    // The bar's fraction, 0 to 1.
    double expFraction() const { return fraction_; }
    const std::optional<TrainCost>& cost() const { return cost_; }

    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    const std::shared_ptr<ImageComponent>& portrait() const { return portrait_; }
    // The reward view in `costSp` (empty unless a price shows).
    const std::shared_ptr<RewardView>& costView() const { return costView_; }

    // A tap on the open, quality or quick button.
    void tap(TrainTapEvent::Part part);

private:
    void showCost();
    void setTip(const std::shared_ptr<rt::DisplayObject>& target, std::string& held, const std::string& tip);

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObject> nameText_, jobText_, levelText_, expText_, expMc_, quickBtn_, openBtn_,
        levelUpBtn_, bgSp_, costSp_, costText_, hitTestSp_;
    std::shared_ptr<rt::Sprite> iconSp_;
    std::shared_ptr<rt::Shape> expMask_;
    std::shared_ptr<ImageComponent> portrait_;
    std::shared_ptr<RewardView> costView_;
    std::any row_;
    TrainVOPtr seat_;
    double fraction_ = 0;
    std::string rowTip_, quickTip_, levelUpTip_;
    std::optional<TrainCost> cost_;
    rt::ListenerScope listeners_;
};

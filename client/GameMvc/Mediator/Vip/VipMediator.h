#pragma once
// The VIP board ("VipMediator", GameConst::VIP_CONST, skin "vipSkin" of
// "vipSwf"), opened by the VIP badge of the HUD's player panel.
// Skin children: gold1 to gold10 (the thresholds of the ten levels, each
// with the tooltip client text 3902), payBtn ("RECHARGE_EVENT"), maskMC
// (the bar, scaled horizontally by the progress) and goldLabel (the paid
// gold at the bar's right end, tooltip client text 3903).
//
// Built once: the title (client text 3901), centred on the stage; the
// privilege table of "config/vip.xml" in a list of VipListCell rows, ten in
// view. Before the first showing the board takes the player's paid gold and
// VIP level; afterwards the pushed player values set them while the skin
// exists.
//
// The progress of a paid gold n over the thresholds g1 .. g10: 0 for n at
// or below 0, n / g1 / 10 below g1, k / 10 plus the share of the way from
// gk to gk+1 over a tenth between them, 1 at or above g10. A step between
// two equal thresholds counts as reached. At 1 the label goes for good.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class VList;
namespace rt {
class TextField;
}

class VipMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "VipMediator";
    static constexpr uint32_t TITLE = 3901, TEXT_LEVEL_TIP = 3902, TEXT_GOLD_TIP = 3903;
    static constexpr int LEVELS = 10, VISIBLE_ROWS = 10;
    static constexpr double LIST_X = 24, LIST_Y = 150;

    explicit VipMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~VipMediator() override;

    // The bar's share, 0 to 1, of paid gold `n` over the rising thresholds.
    static double progress(int64_t n, const std::vector<int32_t>& thresholds);

    // The paid gold: the label, its tooltip and the bar.
    void gold(int32_t n);
    // The VIP level: the privilege table with that level's highlight.
    void lv(int32_t level);

    double barProgress() const { return progress_; }
    const std::shared_ptr<VList>& list() const { return list_; }

    std::shared_ptr<rt::DisplayObject> payBtn, maskMC;
    std::shared_ptr<rt::TextField> goldLabel;
    std::vector<std::shared_ptr<rt::TextField>> goldFields;  // gold1 .. gold10

protected:
    void initBoardUI() override;
    void initBeforeShow() override;

private:
    std::vector<int32_t> thresholds_;
    std::shared_ptr<rt::Sprite> listBox_;
    std::shared_ptr<VList> list_;
    double barX_ = 0, barWidth_ = 0, progress_ = 0;
    bool labelGone_ = false;
    rt::ListenerScope listeners_;
};

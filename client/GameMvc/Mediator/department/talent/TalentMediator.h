#pragma once
// The talent board ("TalentMediator", GameConst::TALENT_CONST, skin
// "talentSkin" of "talentSwf", small window frame, title client text 150):
// five vocations of five talents (cells "cell" + row + column, TalentCell),
// the talent points (`talentLabel`), the reset button `resetBtn` (client
// text 153), the buy button `buyBtn` (client text 154) and `noticeLabel`
// (client text 152, a link to the military rank board).
//
// A tap on a talent that can be opened asks TalentProxy to open it (op
// 374). The reset button (op 375) works once something is opened and the
// army votes reach the reset price; the buy button confirms a purchase of
// a talent point (op 376), or offers the recharge screen when the gold is
// short. Before the board is built its calls do nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/TalentVO.h"
#include "rt/core/EventDispatcher.h"

class TalentCell;

class TalentMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TalentMediator";
    static constexpr int WIDTH = 560;
    static constexpr size_t ROWS = 5, COLUMNS = 5;
    static constexpr int32_t OMIT_LIMIT = 10000;
    static constexpr int32_t TOP_VIP = 10;
    static constexpr size_t BUY_NOTICE = 14;  // entry of GameConst::ALERT_NOT_POINT_INDEX (switch 15)
    static constexpr uint32_t TEXT_TITLE = 150, TEXT_LINK = 152, TEXT_RESET = 153, TEXT_BUY = 154, TEXT_RESET_TIP = 155,
                              TEXT_BUY_CONFIRM = 156, TEXT_BUY_LEFT = 158, TEXT_BUY_NONE = 159, TEXT_NOTHING_OPEN = 160,
                              TEXT_VOTES_SHORT = 161, TEXT_BOUGHT_OUT = 163, TEXT_GOLD_SHORT = 164, TEXT_POINTS = 1007,
                              TEXT_RECHARGE = 2703;

    // What the buy button shows at a VIP level with some purchases made.
    struct BuyState {
        bool visible = false;
        bool enabled = false;
        std::string tip;
        bool boughtOut = false;  // hidden because every purchase of a top allowance is made
    };
    static BuyState buyState(int32_t vipLevel, int32_t purchasesMade);
    // The reset button's tooltip and whether it works.
    static std::string resetTip(bool opened, bool votesEnough);
    // The player's army votes reach the reset price.
    static bool armyVotesEnough();

    explicit TalentMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TalentMediator() override;

    void initCell(const std::vector<std::vector<TalentVOPtr>>& grid);
    void setCanReset(bool opened, bool votesEnough);
    void setBuyBtn(bool afterPurchase);
    void talentNum(int32_t points);
    // The cell of row 1, column 0 (vocation 2, first talent).
    std::shared_ptr<TalentCell> guideCell() const { return cell(1, 0); }
    std::shared_ptr<TalentCell> cell(size_t row, size_t column) const;
    bool built() const { return built_; }
    bool canReset() const { return canReset_; }
    const std::string& resetTipText() const { return resetTip_; }
    const BuyState& buy() const { return buy_; }

    // The taps.
    void resetTap();
    void buyTap();
    void noticeLink();

    std::shared_ptr<rt::DisplayObject> talentLabel, resetBtn, buyBtn, noticeLabel;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::array<std::array<std::shared_ptr<TalentCell>, COLUMNS>, ROWS> cells_{};
    bool built_ = false;
    bool canReset_ = false;
    std::string resetTip_;
    BuyState buy_;
    rt::ListenerScope listeners_;
};

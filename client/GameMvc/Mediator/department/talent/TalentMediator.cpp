/*
 * Builds the talent grid, the point label and the two buttons, and turns the player's values into
 * what they show. initBoardUI binds the skin parts and sets built_; until then the setters return
 * at once. initAfterShow then fills the points, the buy button, the cells and the reset button.
 * setCanReset and setBuyBtn also keep their result in canReset_ and buy_, and the taps decide from
 * those kept values, so the setters have to run again after the player's values change.
 */
#include "GameMvc/Mediator/department/talent/TalentMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/department/talent/TalentCell.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {
using boardkit::text;

// Null while the generals proxy or the player's own general is absent; callers then fall back to
// level 0 and no points, or do nothing.
PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

// The old tip is taken off first, so an empty string leaves the target with no tooltip and a new
// text replaces the old one.
void setTip(const std::shared_ptr<rt::DisplayObject>& target, const std::string& tip) {
    if (!target) return;
    ToolTip::unregister(*target);
    if (!tip.empty()) ToolTip::register_(*target, tip);
}

}  // namespace

TalentMediator::TalentMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = WIDTH;
}

TalentMediator::~TalentMediator() = default;

// Votes equal to the price are enough; without a player the answer is false.
bool TalentMediator::armyVotesEnough() {
    auto player = self();
    return player && valuesOf(*player).armyVotes >= TalentProxy::resetPrice();
}

// Nothing opened takes precedence over too few votes, since there is then nothing to reset. Both
// other texts carry the price at "{p}".
std::string TalentMediator::resetTip(bool opened, bool votesEnough) {
    if (!opened) return text(TEXT_NOTHING_OPEN);
    return StringTool::replace(text(votesEnough ? TEXT_RESET_TIP : TEXT_VOTES_SHORT), "{p}",
                               StringTool::omitNumber(TalentProxy::resetPrice(), OMIT_LIMIT), true);
}

// Works from the allowance of the VIP level less the purchases made. With 3 allowed and 1 made, 2
// remain and the button works; with 3 made, 0 remain and it is greyed, or hidden if the top level
// allows no more than 3. Below the level that may see the button, the default state is returned:
// hidden, but not boughtOut.
TalentMediator::BuyState TalentMediator::buyState(int32_t vipLevel, int32_t purchasesMade) {
    BuyState state;
    if (vipLevel < GameConfigUtild::buyTalentBtnCanSeeVipLv()) return state;
    const int32_t allowed = GameConfigUtild::getTalentBuyTime(vipLevel);
    state.visible = true;
    if (allowed <= 0) {
        state.tip = text(TEXT_BUY_NONE);
        return state;
    }
    const int32_t remaining = allowed - purchasesMade;
    state.tip = StringTool::replace(text(TEXT_BUY_LEFT), "{p}", std::to_string(remaining), true);
    state.enabled = remaining > 0;
    // Allowances are compared, not levels, so a lower level that already has the top level's
    // allowance also counts as bought out. Otherwise the greyed button stays in view, because a
    // higher VIP level would allow more purchases.
    if (remaining <= 0 && allowed >= GameConfigUtild::getTalentBuyTime(TOP_VIP)) {
        state.visible = false;
        state.boughtOut = true;
    }
    return state;
}

void TalentMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(text(TEXT_TITLE));
    for (size_t r = 0; r < ROWS; ++r)
        for (size_t c = 0; c < COLUMNS; ++c) {
            const std::string name = "cell" + std::to_string(r) + std::to_string(c);
            auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(board, name.c_str(), NAME));
            // A cell absent from the skin leaves a null slot in cells_, which is why initCell and
            // the tap check the slot before using it.
            if (!skin) continue;
            auto cell = std::make_shared<TalentCell>(skin);
            // The listener keeps the row and column and looks up the cell's data at the tap, so it
            // opens the talent last given by initCell rather than one from build time.
            listeners_.listen(*cell, TalentCell::CHANGE, [this, r, c](rt::Event&) {
                auto proxy = rt::find<TalentProxy>();
                if (proxy && cells_[r][c] && cells_[r][c]->data()) proxy->openTalent(*cells_[r][c]->data());
            });
            cells_[r][c] = std::move(cell);
        }
    talentLabel = rt::skinPart(board, "talentLabel", NAME);
    resetBtn = rt::skinPart(board, "resetBtn", NAME);
    buyBtn = rt::skinPart(board, "buyBtn", NAME);
    noticeLabel = rt::skinPart(board, "noticeLabel", NAME);
    if (resetBtn) {
        ButtonTool::addLabel(*resetBtn, text(TEXT_RESET));
        listeners_.listen(*resetBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { resetTap(); });
    }
    if (buyBtn) {
        ButtonTool::addLabel(*buyBtn, text(TEXT_BUY));
        listeners_.listen(*buyBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { buyTap(); });
    }
    if (auto* link = dynamic_cast<rt::TextField*>(noticeLabel.get())) {
        link->setHtmlText("<a href='event:rank'><u>" + text(TEXT_LINK) + "</u></a>");
        listeners_.listen(*link, rt::TextEvent::LINK, [this](rt::Event&) { noticeLink(); });
    }
    // Exposes a getter rather than the cell itself: the cell is looked up at each request, and the
    // result is null if the skin lacks it.
    expose("guideCell", [this]() -> rt::Exposable* {
        auto guide = guideCell();
        return guide ? guide->skin().get() : nullptr;
    });
    // Set last, once the parts are bound. If there was no board, the early return above leaves it
    // false and the setters stay inactive.
    built_ = true;
}

void TalentMediator::initAfterShow() {
    auto player = self();
    talentNum(player ? valuesOf(*player).talentNum : 0);
    // False, because showing the board is no purchase: a player who is already bought out must not
    // get the message again at each opening.
    setBuyBtn(false);
    if (auto proxy = rt::find<TalentProxy>()) {
        initCell(proxy->talentArr);
        setCanReset(proxy->isUpdate(), armyVotesEnough());
    }
}

// Checks the range, so an index past the grid gives null instead of reading outside the array.
std::shared_ptr<TalentCell> TalentMediator::cell(size_t row, size_t column) const {
    return row < ROWS && column < COLUMNS ? cells_[row][column] : nullptr;
}

// Takes a grid of any size: entries beyond five by five are ignored, and cells the grid does not
// reach keep their earlier data. The player's points are read once and handed to each filled cell.
void TalentMediator::initCell(const std::vector<std::vector<TalentVOPtr>>& grid) {
    if (!built_) return;
    const int32_t points = TalentProxy::playerPoints();
    for (size_t r = 0; r < ROWS && r < grid.size(); ++r)
        for (size_t c = 0; c < COLUMNS && c < grid[r].size(); ++c)
            if (cells_[r][c]) cells_[r][c]->setData(grid[r][c], points);
}

// The flag and the tip are stored before the button is looked at, so resetTap and resetTipText()
// stay right even when the skin has no reset button.
void TalentMediator::setCanReset(bool opened, bool votesEnough) {
    if (!built_) return;
    canReset_ = opened && votesEnough;
    resetTip_ = resetTip(opened, votesEnough);
    if (!resetBtn) return;
    ButtonTool::setBtnEnadled(*resetBtn, canReset_);
    setTip(resetBtn, resetTip_);
}

void TalentMediator::setBuyBtn(bool afterPurchase) {
    if (!built_) return;
    auto player = self();
    // Without a player this is level 0 with no purchases, and buyState decides as usual.
    buy_ = buyState(player ? coreOf(*player).vipLevel : 0, player ? valuesOf(*player).talentNumBuyTime : 0);
    // Sent before the check for the button, so the message does not depend on the skin having one.
    if (buy_.boughtOut && afterPurchase) send(EventConst::SYSTEM_MESSAGE_ADD, text(TEXT_BOUGHT_OUT));
    if (!buyBtn) return;
    buyBtn->setVisible(buy_.visible);
    ButtonTool::setBtnEnadled(*buyBtn, buy_.enabled);
    // A hidden button gets the empty tip, which removes the tooltip it may still carry.
    setTip(buyBtn, buy_.visible ? buy_.tip : "");
}

void TalentMediator::talentNum(int32_t points) {
    if (!built_) return;
    if (auto* label = dynamic_cast<rt::TextField*>(talentLabel.get()))
        label->setHtmlText(text(TEXT_POINTS) + ":" + std::to_string(points));
}

void TalentMediator::resetTap() {
    if (!canReset_) return;
    if (auto proxy = rt::find<TalentProxy>()) proxy->resetTalent();
}

void TalentMediator::buyTap() {
    if (!buy_.visible || !buy_.enabled) return;
    auto player = self();
    if (!player) return;
    // The price is worked out at the tap from the present level and purchase count. At a price of
    // 50, a player with 49 gold is offered the recharge and one with exactly 50 gets the
    // confirmation.
    const int32_t price = GameConfigUtild::getTalentCost(coreOf(*player).vipLevel, valuesOf(*player).talentNumBuyTime);
    AlertOptions alert;
    alert.isMask = true;
    alert.hasNoBtn = true;
    if (valuesOf(*player).gold < price) {
        alert.desc = StringTool::replace(text(TEXT_GOLD_SHORT), "{p}", std::to_string(price));
        alert.yesLableId = int32_t(TEXT_RECHARGE);
        alert.yesFun = [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); };
    } else {
        alert.desc = StringTool::replace(text(TEXT_BUY_CONFIRM), "{p}", std::to_string(price), true) + "\n";
        alert.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[BUY_NOTICE];
        // Captures nothing and finds the proxy when yes is pressed, so the alert does not depend
        // on this mediator still existing.
        alert.yesFun = [] {
            if (auto proxy = rt::find<TalentProxy>()) proxy->buyTalentNum();
        };
    }
    send(EventConst::SHOW_ALERT, alert);
}

void TalentMediator::noticeLink() { send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MILITARY_RANK_CONST)); }

GAME_MEDIATOR(TalentMediator)

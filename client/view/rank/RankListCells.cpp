/*
 * Fills ranking rows from records of different classes through one shared routine. Each row class
 * names its text fields in the constructor and returns matching values from values(), and
 * RankListTextCell pairs the two by index, so both lists must keep the same order. Taps go through
 * the shared handler, which uses the kind given at construction. The row with a badge adds its own
 * step after the shared one.
 */
#include "view/rank/RankListCells.h"

#include "GameLogic/Event/RankBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"

namespace {

constexpr int NO_MENU = -1;

// A record of another class yields a shared blank one, so the callers read default values instead
// of failing. The result refers to the record or to the blank, so it must not outlive the record.
template <class Vo>
const Vo& as(const RankVo& record) {
    static const Vo blank;
    const auto* vo = dynamic_cast<const Vo*>(&record);
    return vo ? *vo : blank;
}

}  // namespace

RankListTextCell::RankListTextCell(std::shared_ptr<rt::DisplayObjectContainer> skin, std::vector<const char*> fields,
                                   int kind)
    : BaseRankListCell(std::move(skin)), kind_(kind) {
    if (!_skin) return;
    // A field that is not found keeps its place as null, so the later ones still line up with
    // their values.
    for (const char* name : fields) fields_.push_back(textField(name));
}

// The base runs first because cellHtml needs the stored record to know the player's own row. With
// no record the row is hidden and the old texts stay in place unseen.
void RankListTextCell::setData(RankVoPtr record) {
    BaseRankListCell::setData(std::move(record));
    if (!_data) return;
    const std::vector<std::string> texts = values(*_data);
    // The loop follows the fields, not the values: with three fields and two values the third is
    // emptied, and surplus values are ignored.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]) fields_[i]->setHtmlText(i < texts.size() ? cellHtml(texts[i]) : std::string());
}

// The kind is tested first, so a row without a menu stops the tap even when it holds no record or
// is the player's own.
void RankListTextCell::clickHandler(rt::MouseEvent& e) {
    if (kind_ == NO_MENU) return BaseRankListCell::clickHandler(e);
    if (!_data || _data->isSelf) return;  // the tap travels on and closes an open menu
    rt::Facade::getInstance().send(EventConst::RANK_SHOW_COMBLIST, RankMenuRequest{kind_, _data->player});
    e.stopPropagation();
}

RankListCell0::RankListCell0(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"powerText", "playerText", "armyText"}, 0) {}

std::vector<std::string> RankListCell0::values(const RankVo& record) const {
    const auto& vo = as<RankVo0>(record);
    return {std::to_string(vo.power), vo.player, vo.army};
}

RankListCell1::RankListCell1(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"levelText", "playerText", "armyText"}, 1) {}

// The level is already text in this record, so it needs no conversion, unlike the power in
// RankListCell0.
std::vector<std::string> RankListCell1::values(const RankVo& record) const {
    const auto& vo = as<RankVo1>(record);
    return {vo.level, vo.player, vo.army};
}

RankListCell2::RankListCell2(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"moneyText", "playerText", "armyText"}, 2) {}

// The first column is filled by a call to name() on the record, not from a stored field.
std::vector<std::string> RankListCell2::values(const RankVo& record) const {
    const auto& vo = as<RankVo2>(record);
    return {vo.name(), vo.player, vo.army};
}

// Two fields and two values: this list has no army column.
RankListCell3::RankListCell3(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"gateText", "playerText"}, 3) {}

std::vector<std::string> RankListCell3::values(const RankVo& record) const {
    const auto& vo = as<RankVo3>(record);
    return {vo.gate, vo.player};
}

// A clip without the badge leaves star_ null, and setData then fills the texts only.
RankListCell4::RankListCell4(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"armyText", "levelText", "tecText"}, NO_MENU) {
    if (!_skin) return;
    star_ = std::dynamic_pointer_cast<rt::MovieClip>(_skin->getChildByName("starMc"));
    if (star_) star_->gotoAndStop(1);
}

std::vector<std::string> RankListCell4::values(const RankVo& record) const {
    const auto& vo = as<RankVo4>(record);
    return {vo.army, std::to_string(vo.level), std::to_string(vo.tec)};
}

void RankListCell4::setData(RankVoPtr record) {
    RankListTextCell::setData(std::move(record));
    if (!_data || !star_) return;
    const int32_t place = as<RankVo4>(*_data).lastArmyFightRank;
    // Place 2 shows frame 3, and place 0 shows frame 1.
    star_->gotoAndStop(place + 1);
    if (place >= 1 && place <= 3) {
        std::string tip = ClientText::get(TEXT_PLACE);
        // Only the first marker is replaced, all 4 characters of it. A text without the marker is
        // shown as it is.
        if (auto at = tip.find("{xx}"); at != std::string::npos) tip.replace(at, 4, std::to_string(place));
        ToolTip::register_(*star_, tip);
    } else {
        // The badge is kept from record to record, so a tip from an earlier place has to be taken
        // off here.
        ToolTip::unregister(*star_);
        TipText::set(*star_, "");
    }
}

// Uses the same menu kind as RankListCell0, so the kind in the request does not tell these two
// lists apart.
RankListCell5::RankListCell5(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"pointText", "playerText", "armyText"}, 0) {}

std::vector<std::string> RankListCell5::values(const RankVo& record) const {
    const auto& vo = as<RankVo5>(record);
    return {std::to_string(vo.point), vo.player, vo.army};
}

// Shares its field names and menu kind with RankListCell2 but reads another record class, so the
// two are not interchangeable.
RankListCell6::RankListCell6(std::shared_ptr<rt::DisplayObjectContainer> skin)
    : RankListTextCell(std::move(skin), {"moneyText", "playerText", "armyText"}, 2) {}

std::vector<std::string> RankListCell6::values(const RankVo& record) const {
    const auto& vo = as<RankVo6>(record);
    return {vo.name(), vo.player, vo.army};
}

/*
 * Shows one talent in a given skin: icon, point cost, state marks and tooltip. setData stores the
 * talent and redraws from its status. The mouse handlers read the same talent_ later: over and tap
 * act only on CAN_OPEN, the first by showing the canUpdateLogo_ mark, the second by dispatching
 * CHANGE. The cell does not alter the talent itself, so its look follows the next setData.
 */
#include "view/department/talent/TalentCell.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

namespace {
constexpr const char* CELL = "TalentCell";

void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto* f = dynamic_cast<rt::TextField*>(field.get())) f->setText(text);
}
}  // namespace

TalentCell::TalentCell(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    const rt::DisplayObjectContainer* s = skin_.get();
    numLabel_ = rt::skinPart(s, "numLabel", CELL);
    numMC_ = rt::skinPart(s, "numMC", CELL);
    canUpdateLogo_ = rt::skinPart(s, "canUpdateLogo", CELL);
    if (canUpdateLogo_) canUpdateLogo_->setVisible(false);
    icon_ = rt::make<ImageComponent>();
    icon_->setPosition(ICON_X, ICON_Y);
    icon_->setMouseEnabled(false);
    icon_->setMouseChildren(false);
    // Slips the icon in just below numMC_ so the number stays on top of it; without that part the
    // icon goes above the other children.
    const int below = numMC_ ? skin_->getChildIndex(numMC_.get()) : -1;
    skin_->addChildAt(icon_, below >= 0 ? below : skin_->numChildren());
    if (canUpdateLogo_) {
        // Puts the mark right under the icon. It is removed first so that the icon's index is read
        // without it: background, icon, numMC, logo becomes background, logo, icon, numMC.
        skin_->removeChild(canUpdateLogo_.get());
        skin_->addChildAt(canUpdateLogo_, skin_->getChildIndex(icon_.get()));
    }
    listeners_.listen(*skin_, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { over(); });
    listeners_.listen(*skin_, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { out(); });
    listeners_.listen(*skin_, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
}

// The tooltip keeps the skin weakly: nothing to let go of here (boards may
// end after the tooltip's own tables, at the end of the run).
TalentCell::~TalentCell() = default;

std::string TalentCell::tipText(const TalentVO& talent, int32_t points) {
    std::string tip = StringTool::escapeHtml(talent.name) + "\n" + talent.desc + "\n";
    if (talent.status < TalentVO::OPENED) {
        const std::string need = ClientText::get(TEXT_NEED) + std::to_string(talent.needGift);
        // Widened to 64 bits so that signedness can't affect the comparison. A need of 5 with 3
        // points turns red, with 5 points green.
        tip += StringTool::getColorStr(need, int64_t(points) >= int64_t(talent.needGift) ? GREEN : RED);
    }
    return tip;
}

void TalentCell::setData(TalentVOPtr talent, int32_t points) {
    // A null talent leaves the cell as it was, old talent and tooltip included.
    if (!talent) return;
    talent_ = std::move(talent);
    const uint32_t status = talent_->status;
    icon_->setUrl(GameConst::IMAGE_URL + "icon/" + talent_->img + ".j");
    // Both branches set the filters, so an icon greyed earlier regains its colours once the talent
    // is no longer locked.
    if (status == TalentVO::LOCKED) icon_->setFilters({FilterEffect::grayBlackFilter()});
    else icon_->setFilters({});
    setText(numLabel_, status == TalentVO::OPENED ? "" : std::to_string(talent_->needGift));
    if (numMC_) {
        numMC_->setVisible(status != TalentVO::OPENED);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(numMC_.get()))
            clip->gotoAndStop(status == TalentVO::CAN_OPEN ? 1 : 2);
    }
    if (auto* sprite = dynamic_cast<rt::Sprite*>(skin_.get())) sprite->setButtonMode(status == TalentVO::CAN_OPEN);
    // Only hides: with CAN_OPEN the mark is left as it is, so a refresh under a resting pointer
    // does not drop it.
    if (canUpdateLogo_ && status != TalentVO::CAN_OPEN) canUpdateLogo_->setVisible(false);
    tip_ = tipText(*talent_, points);
    ToolTip::unregister(*skin_);
    ToolTip::register_(*skin_, tip_, false);
}

void TalentCell::over() {
    if (canUpdateLogo_ && talent_ && talent_->status == TalentVO::CAN_OPEN) canUpdateLogo_->setVisible(true);
}

void TalentCell::out() {
    if (canUpdateLogo_) canUpdateLogo_->setVisible(false);
}

void TalentCell::tap() {
    if (!talent_ || talent_->status != TalentVO::CAN_OPEN) return;
    dispatchEvent(CHANGE);
}

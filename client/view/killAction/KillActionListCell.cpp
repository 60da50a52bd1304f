/*
 * Turns one KillActionRow into the texts, colours, tooltip and button states of a skin that is
 * built once and refilled for row after row. setData unpacks the row and setCellValue writes it
 * out, storing the target in vo_ and the button's state in gate_. The click listeners are set up
 * once in the constructor and read those two fields at the time of the tap, so they fit whichever
 * row the cell shows then. recycle empties both fields until the next row arrives.
 */
#include "view/killAction/KillActionListCell.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

namespace {

constexpr const char* CELL = "KillActionListCell";

// A null part is passed over, so callers can hand in the result of a lookup unchecked; write,
// writeHtml and grey do the same.
void show(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void write(const std::shared_ptr<rt::DisplayObject>& part, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(part)) field->setText(text);
}

void writeHtml(const std::shared_ptr<rt::DisplayObject>& part, const std::string& html) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(part)) field->setHtmlText(html);
}

// Grey and without taps, or in its own colours and tappable.
void grey(rt::DisplayObject* part, bool off) {
    if (!part) return;
    if (off) part->setFilters({FilterEffect::grayFilter()});
    else part->setFilters({});
    // Two switches are needed: mouseEnabled covers the object itself, mouseChildren what lies
    // inside it.
    if (auto* target = dynamic_cast<rt::InteractiveObject*>(part)) target->setMouseEnabled(!off);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part)) box->setMouseChildren(!off);
}

}  // namespace

// The order of the tests decides which reason wins: VIP level first, boss second. With vipVisible
// 3 and vipOpen 5, level 2 gives Hidden and level 4 VipLocked whatever the boss does; from level 5
// on a fallen boss gives Usable and a standing one BossUp.
KillActionListCell::Gate KillActionListCell::gate(int32_t vip, int32_t vipVisible, int32_t vipOpen, bool bossDown) {
    if (vip < vipVisible) return Gate::Hidden;
    if (vip < vipOpen) return Gate::VipLocked;
    return bossDown ? Gate::Usable : Gate::BossUp;
}

KillActionListCell::KillActionListCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    for (const char* name : {"name_txt", "lv_txt", "time_txt", "point_txt", "award_txt", "back_mc"}) part(name);
    write(part("time_label"), ClientText::get(TEXT_TIME));
    write(part("point_label"), ClientText::get(TEXT_POINT));
    head_ = rt::make<ImageComponent>();
    head_->setPosition(HEAD_X, HEAD_Y);
    // The head lies under the killed stamp.
    auto icon = part("killIcon");
    // Inserting at the stamp's index pushes the stamp one place up. The parent test comes first
    // because that index only means something for a direct child of the skin.
    if (icon && icon->parent() == skin_.get()) skin_->addChildAt(head_, skin_->getChildIndex(icon.get()));
    else skin_->addChild(head_);
    if (auto go = part("go_btn")) {
        ButtonTool::addLabel(*go, ClientText::get(TEXT_GO));
        listeners_.listen(*go, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Keeps the click from bubbling to an enclosing list, which would take it as a tap on
            // the row.
            e.stopPropagation();
            raise(KillActionCellEvent::GO_CLICK);
        });
    }
    if (auto kill = part("moneyKillBtn")) {
        ButtonTool::addLabel(*kill, ClientText::get(TEXT_MONEY_KILL));
        listeners_.listen(*kill, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            e.stopPropagation();
            if (gate_ == Gate::Usable) raise(KillActionCellEvent::MONEY_KILL);
        });
    }
    if (auto info = part("openInfo_mc")) rt::skinPart(info.get(), "label", CELL);
}

KillActionListCell::~KillActionListCell() = default;

std::shared_ptr<rt::DisplayObject> KillActionListCell::part(const char* name) const {
    return rt::skinPart(skin_.get(), name, CELL);
}

void KillActionListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast gives null for another type instead of throwing; the empty row
    // used then has no target.
    const auto* data = std::any_cast<KillActionRow>(&row_);
    setCellValue(data ? *data : KillActionRow{});
}

void KillActionListCell::setCellValue(const KillActionRow& row) {
    vo_ = row.vo;
    if (!vo_) return;
    const KillActionVO& t = *vo_;
    setName("target" + std::to_string(t.id));  // the row's name, for scripted taps
    head_->setUrl(GameConst::IMAGE_URL + "bosshead/" + std::to_string(t.headID) + ".j");
    write(part("name_txt"), t.name);
    write(part("lv_txt"), "LV" + std::to_string(t.level));
    write(part("point_txt"), t.point);
    write(part("award_txt"), t.award);
    // The colour needs HTML, so the time is escaped first; otherwise a "<" in it would be read as
    // markup.
    writeHtml(part("time_txt"),
              StringTool::getColorStr(StringTool::escapeHtml(t.time), t.bossIsDie ? 0xff0000 : 0xffffff));
    show(part("killIcon"), t.isOpen && t.bossIsDie);
    for (const char* name : {"time_label", "time_txt", "point_label", "point_txt", "award_txt", "go_btn"})
        show(part(name), t.isOpen);
    auto info = part("openInfo_mc");
    show(info, !t.isOpen);
    if (info) writeHtml(rt::skinPart(info.get(), "label", CELL), t.openDesc);
    auto kill = part("moneyKillBtn");
    // A closed target is Hidden before the VIP settings are even looked at.
    gate_ = t.isOpen ? gate(row.vipLevel, row.vipVisible, row.vipOpen, t.bossIsDie) : Gate::Hidden;
    if (kill) {
        kill->setVisible(gate_ != Gate::Hidden);
        // The cell may still carry the tooltip of an earlier row. It is dropped first, since a
        // Hidden gate registers no new one.
        ToolTip::unregister(*kill);
        ButtonTool::setBtnEnadled(*kill, gate_ == Gate::Usable);
        if (gate_ == Gate::VipLocked)
            ToolTip::register_(
                *kill, StringTool::replace(ClientText::get(TEXT_VIP_LOCKED), "{p0}", std::to_string(row.vipOpen)));
        else if (gate_ == Gate::Usable) ToolTip::register_(*kill, ClientText::get(TEXT_KILL_NOW));
        else if (gate_ == Gate::BossUp)
            ToolTip::register_(
                *kill, StringTool::replace(ClientText::get(TEXT_BOSS_UP), "{p0}", StringTool::escapeHtml(t.name)));
    }
    // Called for open targets too, which takes off the grey left by a closed target shown earlier
    // in the same cell.
    grey(part("back_mc").get(), !t.isOpen);
    grey(head_.get(), !t.isOpen);
}

void KillActionListCell::raise(const char* type) {
    if (!vo_) return;
    // The event holds its own copy of the target pointer, so a listener can still read it after
    // recycling this cell.
    KillActionCellEvent event(type, vo_);
    dispatchEvent(event);
}

// Skin and listeners stay for the next row; with no target and a Hidden gate, a tap in between
// raises nothing.
void KillActionListCell::recycle() {
    row_.reset();
    vo_.reset();
    gate_ = Gate::Hidden;
}

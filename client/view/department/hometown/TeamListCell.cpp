/*
 * Shows one general of the roster with a button and a busy badge. Data comes in along three paths:
 * setData for the general, setBtnState for the tab and rank flag, updataMemberState for the badge.
 * setData and setBtnState both finish in showButton, so the button follows whichever changed last.
 * updataMemberState has to come after setData, because it ignores a row without a general.
 * interactive() combines general, badge and tab to decide whether a press becomes a
 * PortraitPressEvent.
 */
#include "view/department/hometown/TeamListCell.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/department/hometown/HometownCells.h"

namespace {
constexpr const char* CELL = "TeamListCell";
constexpr uint32_t OWN_BUTTON_TEXT = 2146;
constexpr uint32_t DISMISS_BUTTON_TEXT = 21;
constexpr uint32_t DISMISS_ALERT_TEXT = 50;

// Writes to the button's child named label; a part that is not a container is left alone.
void setLabel(const std::shared_ptr<rt::DisplayObject>& button, const std::string& text) {
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get()))
        boardkit::setHtml(box->getChildByName("label"), text);
}
}  // namespace

TeamListCell::TeamListCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    // An empty sprite stands in when the skin can't be created or is not a Sprite, so skin_ is
    // non-null from here on.
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    memberSp_ = std::dynamic_pointer_cast<rt::Sprite>(rt::skinPart(skin_.get(), "memberSp", CELL));
    const rt::DisplayObjectContainer* m = memberSp_.get();
    nameText_ = rt::skinPart(m, "nameText", CELL);
    jobText_ = rt::skinPart(m, "jobText", CELL);
    levelText_ = rt::skinPart(m, "levelText", CELL);
    btn_ = rt::skinPart(m, "btn", CELL);
    iconSp_ = std::dynamic_pointer_cast<rt::Sprite>(rt::skinPart(m, "iconSp", CELL));
    hitTestSp_ = rt::skinPart(m, "hitTestSp", CELL);
    selectSp_ = rt::skinPart(m, "selectSp", CELL);
    memberStateMc_ = rt::skinPart(m, "memberStateMc", CELL);
    for (const auto& hidden : {hitTestSp_, selectSp_, memberStateMc_})
        if (hidden) hidden->setVisible(false);
    if (auto* badge = dynamic_cast<rt::InteractiveObject*>(memberStateMc_.get())) badge->setMouseEnabled(false);
    if (auto* badge = dynamic_cast<rt::DisplayObjectContainer*>(memberStateMc_.get())) badge->setMouseChildren(false);
    portrait_ = rt::make<ImageComponent>();
    portrait_->setPosition(hometown::PORTRAIT_X, hometown::PORTRAIT_Y);
    if (iconSp_) {
        iconSp_->addChild(portrait_);
        listeners_.listen(*iconSp_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            // Asked at press time, since the badge, tab and general change while the listener
            // stays.
            if (!interactive()) return;
            PortraitPressEvent press(portrait_, general_);
            iconSp_->dispatchEvent(press);
        });
    }
    if (btn_)
        listeners_.listen(*btn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Keeps the button's click from also reaching listeners on the row's ancestors.
            e.stopPropagation();
            btnClick();
        });
    expose("skin", skin_);
    expose("hitTestSp", hitTestSp_);
    expose("iconSp", iconSp_);
    // A tap on the portrait shows the general card.
    if (iconSp_) GeneralToolTip::register_(*iconSp_, [this] { return general_; });
    setData(std::any{});
}

TeamListCell::~TeamListCell() {
    // The tooltip getter captures this and must not outlive the cell.
    if (iconSp_) GeneralToolTip::unregister(*iconSp_);
}

void TeamListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast gives null for an empty or differently typed row instead of
    // throwing, so both end up as a row without a general.
    const GeneralVOPtr* g = std::any_cast<GeneralVOPtr>(&row_);
    general_ = g ? *g : nullptr;
    if (memberSp_) memberSp_->setVisible(general_ != nullptr);
    if (general_) {
        boardkit::setHtml(nameText_, colorNameOf(*general_));
        // The vocation may be null; its name is escaped because the field is filled as HTML.
        boardkit::setHtml(jobText_,
                          fightOf(*general_).vocation ? StringTool::escapeHtml(fightOf(*general_).vocation->name) : "");
        boardkit::setHtml(levelText_, "Lv." + std::to_string(coreOf(*general_).lv));
        portrait_->setUrl(hometown::portraitUrl(*general_));
    } else {
        for (const auto& field : {nameText_, jobText_, levelText_}) boardkit::setHtml(field, "");
        portrait_->setUrl("");
    }
    showButton();
}

void TeamListCell::setSelected(bool selected) {
    selected_ = selected;
    if (selectSp_) selectSp_->setVisible(selected);
}

// Tab and rank flag keep their values until the next setBtnState.
void TeamListCell::recycle() {
    setSelected(false);
    setData(std::any{});
}

void TeamListCell::setBtnState(int tab, bool rankOpen) {
    tab_ = tab;
    rankOpen_ = rankOpen;
    showButton();
}

void TeamListCell::showButton() {
    if (!btn_) return;
    if (!general_ || !rankOpen_) {
        btn_->setVisible(false);
        return;
    }
    // The player's own row ignores the tab. Another general's button needs tab 0, so with tab_ 1
    // it gets its label but stays hidden.
    if (coreOf(*general_).isPlayer) {
        setLabel(btn_, ClientText::get(OWN_BUTTON_TEXT));
        btn_->setVisible(true);
    } else {
        setLabel(btn_, ClientText::get(DISMISS_BUTTON_TEXT));
        btn_->setVisible(tab_ == 0);
    }
}

void TeamListCell::updataMemberState(int badge) {
    if (!general_) return;
    // Stored before the clip check because interactive() reads it even when the skin has no badge
    // clip. The value doubles as the frame: 2 shows frame 2, 0 hides the clip.
    badge_ = badge;
    if (!memberStateMc_) return;
    memberStateMc_->setVisible(badge > 0);
    if (badge > 0) hometown::gotoFrame(memberStateMc_, badge);
}

bool TeamListCell::interactive() const {
    return general_ && badge_ == 0 && tab_ != TAB_INTELLIGENCE && !coreOf(*general_).isPlayer;
}

void TeamListCell::btnClick() {
    if (!general_) return;
    auto& facade = rt::Facade::getInstance();
    if (coreOf(*general_).isPlayer) {
        facade.send(EventConst::SHOW_UI, &GameConst::MILITARY_RANK_CONST);
        return;
    }
    AlertOptions alert;
    alert.desc = StringTool::replace(ClientText::get(DISMISS_ALERT_TEXT), "{x}", colorNameOf(*general_));
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[DISMISS_NOTICE];
    // The answer may come after this cell has been recycled for another general or destroyed, so
    // the callback holds a copy of the id and neither this nor general_.
    const int32_t id = coreOf(*general_).id;
    alert.yesFun = [id] { rt::Facade::getInstance().send(PacketConst::GENERALLIST_REMOVE_S, id); };
    facade.send(EventConst::SHOW_ALERT, alert);
}

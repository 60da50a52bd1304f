#include "GameMvc/Mediator/main/RightBottomMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"

RightBottomMediator::RightBottomMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, nullptr) {
    expose("militaryBtn", militaryBtn);
    expose("backBtn", backBtn);
    expose("growUpBtn", growUpBtn);
    expose("teamBtn", teamBtn);
    expose("taskBtn", taskBtn);
    expose("worldMapBtn", worldMapBtn);
    expose("grenadeBtn", grenadeBtn);
    expose("talentBtn", talentBtn);
    expose("zippoBtn", zippoBtn);
    expose("techBtn", techBtn);
    expose("cardBtn", cardBtn);
    expose("mountBtn", mountBtn);
    expose("mallBtn", mallBtn);
    expose("giftbtn", giftbtn);
    expose("armyGroupBtn", armyGroupBtn);
    expose("equipmentBtn", equipmentBtn);
    expose("emailBtn", emailBtn);
    expose("chatBtn", chatBtn);
    expose("settingBtn", settingBtn);
    expose("growUpBtnsMc", growUpBtnsMc);
    expose("growUpBtnsView", growUpBtnsView);
    expose("selfinfoview", selfinfoview);
    expose("skin", [this]() -> rt::Exposable* { return viewComponent().get(); });
    if (view) setViewComponent(std::move(view));
}

RightBottomMediator::~RightBottomMediator() = default;

std::shared_ptr<rt::DisplayObject> RightBottomMediator::child(rt::DisplayObjectContainer& skin,
                                                              const char* name) const {
    auto found = skin.getChildByName(name);
    if (!found) rt::trace("RightBottomMediator: the menu bar skin has no", "\"" + std::string(name) + "\"");
    return found;
}

ActivityItemPtr RightBottomMediator::wrap(rt::DisplayObjectContainer& skin, const char* name) const {
    auto icon = child(skin, name);
    if (!icon) return nullptr;
    const int at = skin.getChildIndex(icon.get());
    const double x = icon->x(), y = icon->y();
    auto item = rt::make<ActivityItem>(icon);
    item->setPosition(x, y);
    item->moveCountIcon(24, -3);
    skin.addChildAt(item, at);
    return item;
}

void RightBottomMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent_) return;
    auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
    if (!skin) {
        rt::trace("RightBottomMediator: the menu bar is no container; it is not bound");
        return;
    }
    rt::Mediator::setViewComponent(view);
    bind(*skin);
    hasComponent_ = true;
}

void RightBottomMediator::bind(rt::DisplayObjectContainer& skin) {
    const int width = int(GameConst::STAGE_WIDTH);
    startX = width - RIGHT_MARGIN;
    gap = 60;
    worldMapBtn = child(skin, "worldMapBtn");
    taskBtn = child(skin, "taskBtn");
    emailBtn = child(skin, "emailBtn");
    giftbtn = child(skin, "giftbtn");
    backBtn = child(skin, "backBtn");
    teamBtn = child(skin, "teamBtn");
    grenadeBtn = wrap(skin, "grenadeBtn");
    talentBtn = wrap(skin, "talentBtn");
    zippoBtn = wrap(skin, "zippoBtn");
    militaryBtn = child(skin, "militaryBtn");
    techBtn = child(skin, "techBtn");
    mountBtn = child(skin, "mountBtn");
    growUpBtn = child(skin, "growUpBtn");
    equipmentBtn = child(skin, "equipmentBtn");
    cardBtn = child(skin, "cardBtn");
    armyGroupBtn = child(skin, "armyGroupBtn");
    mallBtn = child(skin, "mallBtn");
    if (auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(skin, "chatPanel")))
        chatBtn = panel->getChildByName("chatBtn");
    settingBtn = child(skin, "settingBtn");

    selfinfoview = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(skin, "seflinfo"));
    if (selfinfoview) {
        selfinfoview->setX(double(width) - selfinfoview->width());
        if (settingBtn) settingBtn->setX(selfinfoview->x() - settingBtn->width() - 3);
        if (auto line = selfinfoview->getChildByName("line")) {
            // The bar slides in from the left into its track at x 75; only
            // the track shows it.
            lineWidth_ = line->width();
            auto window = rt::make<rt::Shape>();
            window->graphics().beginFill(0xFFFFFF);
            window->graphics().drawRect(EXP_BAR_END, line->y(), lineWidth_, line->height());
            window->graphics().endFill();
            selfinfoview->addChild(window);
            line->setMask(window);
        }
    }

    npcBtns = {mallBtn, giftbtn, armyGroupBtn, equipmentBtn, emailBtn};
    for (const auto& icon : npcBtns)
        if (icon && icon->parent() == &skin) skin.removeChild(icon);
    menus = {militaryBtn, backBtn, growUpBtn, teamBtn, talentBtn, taskBtn, worldMapBtn};
    growUpBtns = {grenadeBtn, techBtn, cardBtn, mountBtn, zippoBtn};

    growUpBtnsMc = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(skin, "growUpBtnsMc"));
    if (growUpBtnsMc) {
        growUpBtnsView = rt::make<rt::Sprite>();
        growUpBtnsView->setName("growUpBtnsView");
        growUpBtnsView->setX(10);
        growUpBtnsMc->addChild(growUpBtnsView);
        growUpBtnsMc->setY(0);
        skin.addChild(growUpBtnsMc);  // on top of the skin's children
    }
}

std::string RightBottomMediator::expText(uint32_t current, uint32_t maximum) {
    if (maximum == 0) return "0%";
    const auto hundredths = uint64_t(current) * 10000 / maximum;  // the share cut to two decimals
    std::string text = std::to_string(hundredths / 100);
    const auto fraction = hundredths % 100;
    if (fraction) {
        text += "." + std::string(fraction < 10 ? "0" : "") + std::to_string(fraction);
        if (text.back() == '0') text.pop_back();
    }
    return text + "%";
}

void RightBottomMediator::setExp(const PlayerVO& player) {
    if (!selfinfoview) return;
    if (auto* level = dynamic_cast<rt::TextField*>(selfinfoview->getChildByName("levelText").get()))
        level->setText("LV" + std::to_string(player.lv));
    if (auto* share = dynamic_cast<rt::TextField*>(selfinfoview->getChildByName("expLabel").get()))
        share->setText(expText(player.currentExp, player.maxExp));
    if (auto line = selfinfoview->getChildByName("line")) {
        const double part = player.maxExp ? std::min(1.0, double(player.currentExp) / player.maxExp) : 0;
        line->setX(EXP_BAR_END - lineWidth_ + lineWidth_ * part);
    }
}

GAME_MEDIATOR(RightBottomMediator)

#include "GameMvc/Mediator/fight/FightMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Subsystem8.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "tool/ByteValueTool.h"
#include "tool/PointTool.h"
#include "tool/ResourceTool.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/FightBuffTool.h"
#include "view/fight/Fighter.h"
#include "view/fight/TopBarComponent.h"

FightMediator::FightMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)), bgContainer_(rt::make<rt::Sprite>()) {}

FightMediator::~FightMediator() = default;

std::shared_ptr<FightMediator> FightMediator::find() { return rt::Facade::getInstance().mediator<FightMediator>(NAME); }

void FightMediator::initChildUI() {
    auto* screen = viewContainer();
    if (!screen) return;
    screen->addChildAt(bgContainer_, 0);
    auto self = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    FightBuffTool::setComponent(self);
    FightActionEffectTool::setComponent(self);
    lineClass_ = ResourceTool::getClass("fightSwf", "LineSkin");
    auto barSkin =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ResourceTool::getClass("citySwf", "TopBarSkin").create());
    topBar_ =
        rt::make<TopBarComponent>(barSkin, ResourceTool::getClass("citySwf", "totalPointNumBitmapData").picture());
    topBar_->setY(TOP_BAR_Y);
    screen->addChild(topBar_);
}

std::vector<std::string> FightMediator::listNotificationInterests() const { return {EventConst::FIGHT_POINT}; }

void FightMediator::handleNotification(const rt::Notification& note) {
    if (const auto* points = note.body(EventConst::FIGHT_POINT)) {
        LPointArr = points->leftPointArr;
        RPointArr = points->rightPointArr;
    }
}

FightContext FightMediator::fightContext() {
    FightContext context;
    context.mountFeatureOpen = [] {
        auto guide = TaskGuideProxy::find();
        const auto& row = GameConst::OPEN_LV_ARR[GameConst::OPEN_TAB_MOUNTMANAGERMEDIATOR_TAB3];
        return guide && ByteValueTool::hasOpen(guide->openStr, row.index());
    };
    // The second intro cut-scene shows its own fight.
    context.secondCutSceneShown = [] {
        auto cg2 = rt::Facade::getInstance().mediator<BaseUIMediator>("CG2");
        return cg2 && cg2->hasComponent();
    };
    return context;
}

void FightMediator::initFighter(const std::vector<GeneralVOPtr>& list) {
    auto* screen = viewContainer();
    table_.clear();
    LTotalHp = RTotalHp = LCurrentHp = RCurrentHp = 0;
    std::vector<std::shared_ptr<Fighter>> made;
    for (const GeneralVOPtr& general : list) {
        if (!general) continue;
        auto fighter = rt::make<Fighter>();
        fighter->setContext(fightContext());
        fighter->setLineClass(lineClass_);
        fighter->setData(general);
        const bool left = general->dir == "L";
        (left ? LTotalHp : RTotalHp) += general->maxHP;
        (left ? LCurrentHp : RCurrentHp) += general->currentHP;
        const auto& points = left ? LPointArr : RPointArr;
        if (general->seatID < points.size()) {
            fighter->setPosition(points[general->seatID].x, points[general->seatID].y);
            fighter->action();
            table_[general->index] = fighter;
        } else {
            AlertOptions alert;
            alert.desc = "阵型位置    " + std::to_string(general->seatID) + "   出现问题";
            alert.isMask = true;
            if (auto main = facade().mediator<MainMediator>(MainMediator::NAME)) main->showAlert(alert);
            else rt::trace("FightMediator:", alert.desc);
        }
        made.push_back(std::move(fighter));
    }
    if (topBar_) {
        topBar_->setHp(LCurrentHp, LTotalHp, "L");
        topBar_->setHp(RCurrentHp, RTotalHp, "R");
    }
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    for (const auto& f : made) {
        if (screen) screen->addChild(f);
        fighters_.push_back(f);
    }
}

void FightMediator::setForceValueDic(const std::map<std::string, uint32_t>& powers) {
    if (!topBar_) return;
    auto power = [&](const char* side) {
        auto it = powers.find(side);
        return it == powers.end() ? 0u : it->second;
    };
    topBar_->setTotalPoint(power("L"), power("R"));
}

void FightMediator::removeAllFighter() {
    for (const auto& f : fighters_) {
        f->clear();
        if (auto* parent = f->parent()) parent->removeChild(f.get());
    }
    fighters_.clear();
    table_.clear();
    playing_ = false;
}

void FightMediator::addBackground(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view) bgContainer_->addChild(view);
}

void FightMediator::removeBackground() { bgContainer_->removeChildren(); }

void FightMediator::startFight(const std::vector<FightAttackVO>& actions) {
    actions_ = actions;
    playing_ = !table_.empty();
}

GAME_MEDIATOR(FightMediator)

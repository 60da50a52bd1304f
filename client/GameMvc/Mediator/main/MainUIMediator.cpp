/*
 * Assembles the main HUD from its skin, hands parts of it to other mediators and then switches
 * those parts on and off as the player moves between scenes. The first showing only raises the
 * loading bar and starts a timer; the timer's event runs build, which creates the parts, sets
 * built_, hides everything and sends the enter request. Until built_ is set, notifications,
 * resizes and player data are ignored, because the code behind them uses the parts without null
 * tests. Afterwards hideParts and showParts follow the notifications, and the visible buttons
 * depend on whether the city scene is active. Neighbouring mediators and proxies are looked up at
 * each use and skipped when absent.
 */
#include "GameMvc/Mediator/main/MainUIMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Chat/PublicNotificationMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/main/NextMapSystemMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/task/TaskBustMediator.h"
#include "GameMvc/Mediator/task/TaskSearchForMediator.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "tool/Assets.h"
#include "tool/DataLoaderTool.h"
#include "tool/IosTool.h"
#include "view/loadBar/LoadBarRequest.h"
#include "view/main/HBox.h"
#include "view/main/OtherInfoComponent.h"
#include "view/main/ProgressComponent.h"
#include "view/main/SelfInfoComponent.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

// A point of the object's space in logical stage pixels.
rt::Point logical(const rt::DisplayObject& object, rt::Point local) {
    // localToGlobal answers in the stage's own pixels; multiplying both axes by pointScale turns
    // that into logical ones. With a scale of 2, a global point (100, 50) becomes (200, 100).
    const rt::Point p = object.localToGlobal(local);
    return {p.x * IosTool::pointScale, p.y * IosTool::pointScale};
}

rt::Point centreOf(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return {};
    // The bounds are taken in the object's own space, so artwork that does not start at its origin
    // is still centred properly: bounds with x -20 and width 40 give a local centre of x 0. A null
    // object yields (0, 0).
    const rt::Rect r = object->getBounds(object.get());
    return logical(*object, {r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace

// Registers the parts under their lookup names and connects both timers, neither of which runs
// yet. The parts themselves are made later in build. The hall's six buttons belong to TopMediator,
// so they are exposed through functions that look them up instead of through fields here.
MainUIMediator::MainUIMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(name, std::move(view)) {
    expose("selfInfoComponent", selfInfoComponent);
    expose("activityAllBtn", activityAllBtn);
    expose("wonderfulActivityBtn", wonderfulActivityBtn);
    expose("openWelfareBtn", openWelfareBtn);
    expose("firstRechargeBtn", firstRechargeBtn);
    expose("onlineAwardBtn", onlineAwardBtn);
    // A second name for the same button: onlineAwardBtn and onlineGetAwardBtn both lead to the one
    // field.
    expose("onlineGetAwardBtn", onlineAwardBtn);
    expose("vipExpBtn", vipExpBtn);
    expose("warBibleBtn1", warBibleBtn1);
    expose("hbox", hbox);
    expose("promptList", promptList);
    expose("buffContainer", buffContainer);
    expose("rightBottom", rightBottom_);
    expose("component", [this]() -> rt::Exposable* { return component(); });
    expose("otherInfoComponent",
           [this]() -> rt::Exposable* { return otherInfoComponent ? otherInfoComponent->skin().get() : nullptr; });
    expose("armyFightBtn", [this]() -> rt::Exposable* { return armyFightBtn().get(); });
    expose("messFightBtn", [this]() -> rt::Exposable* { return messFightBtn().get(); });
    expose("armyJunkBtn", [this]() -> rt::Exposable* { return armyJunkBtn().get(); });
    expose("worldBossBtn", [this]() -> rt::Exposable* { return worldBossBtn().get(); });
    expose("lifeIslandBtn", [this]() -> rt::Exposable* { return lifeIslandBtn().get(); });
    expose("challengeBtn", [this]() -> rt::Exposable* { return challengeBtn().get(); });
    buildTimer_.addEventListener("timer", [this](rt::Event&) { build(); });
    badgeTimer_.addEventListener("timer", [this](rt::Event&) { checkActivityAllBtnGlow(); });
}

MainUIMediator::~MainUIMediator() = default;

// ---- the hall's buttons

namespace {
// Looked up on every call and not kept, so each button getter below returns null while no
// TopMediator is registered.
std::shared_ptr<TopMediator> hall() { return rt::find<TopMediator>(); }
}  // namespace

ActivityItemPtr MainUIMediator::armyFightBtn() const { return hall() ? hall()->armyFightBtn : nullptr; }
ActivityItemPtr MainUIMediator::messFightBtn() const { return hall() ? hall()->messFightBtn : nullptr; }
ActivityItemPtr MainUIMediator::armyJunkBtn() const { return hall() ? hall()->armyJunkBtn : nullptr; }
ActivityItemPtr MainUIMediator::worldBossBtn() const { return hall() ? hall()->worldBossBtn : nullptr; }
ActivityItemPtr MainUIMediator::lifeIslandBtn() const { return hall() ? hall()->lifeIslandBtn : nullptr; }
ActivityItemPtr MainUIMediator::challengeBtn() const { return hall() ? hall()->challengeBtn : nullptr; }

// ---- build

void MainUIMediator::initChildUI() {
    // The bar is requested here and the heavy work is left to the timer's event, so build does not
    // run inside this call.
    LoadBarRequest bar;
    bar.visible = true;
    bar.desc = InfoXmlUtild::getBeforeClientInfo(15);
    send(EventConst::LOADBAR_VISIBLE, bar);
    buildTimer_.start();
}

std::shared_ptr<rt::DisplayObject> MainUIMediator::part(const std::string& name) const {
    return rt::skinPart(component(), name, "MainUIMediator");
}

// Replaces a skin icon with an ActivityItem at the same depth and place. A missing icon still
// gives an item, built around null and not added to the HUD, so build, hideParts and showParts can
// call methods on every wrapped button without testing it.
ActivityItemPtr MainUIMediator::wrap(const std::string& name) {
    auto icon = part(name);
    auto* hud = component();
    if (!icon || !hud) return rt::make<ActivityItem>(nullptr);
    // Index and position are read before the icon is handed to the item, while they are still
    // those the skin gave it.
    const int at = hud->getChildIndex(icon.get());
    const rt::Point place{icon->x(), icon->y()};
    auto item = rt::make<ActivityItem>(icon);
    item->setPosition(place.x, place.y);  // where the skin drew it, until a row takes it
    hud->addChildAt(item, at);
    return item;
}

// Creates the parts in an order the later steps rely on: buttons before their taps are wired,
// every part before handOver ends and built_ is set, and only then the calls that hide, place and
// announce. A second run returns at once, so nothing is created or wired twice.
void MainUIMediator::build() {
    if (built_) return;
    auto* hud = component();
    // Returning here leaves built_ false, so the enter request is not sent and the notification
    // handler stays inactive.
    if (!hud) {
        rt::trace("MainUIMediator: the skin is no container; the HUD is not built");
        return;
    }
    DataLoaderTool::initXml();
    Assets::setItemAssets();

    hbox = rt::make<HBox>();
    hbox->setName("hbox");
    hbox->setPosition(395, TOP_ROW_Y);
    hbox->setGap(4);
    hud->addChild(hbox);

    rightBottom_ = part("rightBottom");
    if (auto bar = rt::find<RightBottomMediator>()) bar->setViewComponent(rightBottom_);
    if (auto top = rt::find<TopMediator>()) {
        top->bindView(part("top"));
        // The handler captures nothing and finds this mediator when the hall closes, so it holds
        // no pointer that could outlive the HUD. The mark is recomputed only if the HUD is on the
        // stage at that moment.
        top->setCloseHandler([] {
            if (auto shown = rt::find<MainUIMediator>(); shown && shown->isStage()) shown->checkActivityAllBtnGlow();
        });
    }

    activityAllBtn = wrap("activityAllBtn");
    firstRechargeBtn = wrap("firstRechargeBtn");
    openWelfareBtn = wrap("openWelfareBtn");
    vipExpBtn = wrap("vipExpBtn");
    wonderfulActivityBtn = wrap("wonderfulActivityBtn");
    onlineAwardBtn = wrap("onlineAwardBtn");
    for (const auto& item : {firstRechargeBtn, openWelfareBtn, wonderfulActivityBtn, onlineAwardBtn})
        item->moveCountIcon(28, 2);
    for (const auto& item : {firstRechargeBtn, openWelfareBtn, vipExpBtn, wonderfulActivityBtn})
        item->setVisible(false);
    herogiftBtn = part("herogiftBtn");
    if (herogiftBtn) herogiftBtn->setVisible(false);
    warBibleBtn1 = part("warBibleBtn");
    if (warBibleBtn1) warBibleBtn1->setVisible(false);
    // Has to follow the wraps and the warBibleBtn lookup: wireTaps skips null targets, so a button
    // assigned later would get no click handler.
    wireTaps();

    selfInfoComponent = rt::make<SelfInfoComponent>(part("selfInfo"));
    // The proxy is looked up at the moment of purchase, so it need not be registered yet when the
    // HUD is built.
    selfInfoComponent->purchase = [] {
        auto vip = rt::find<VipProxy>();
        if (vip) vip->getPhysicalPower();
        else rt::trace("MainUIMediator: no VipProxy; the stamina purchase is not sent");
    };
    hud->addChild(selfInfoComponent);
    // This component is not added to the HUD as a child; it works on the skin part, which
    // resizeHandle reaches through skin(). Null data starts it without a target.
    otherInfoComponent = std::make_shared<OtherInfoComponent>(part("otherInfo"));
    otherInfoComponent->setData(nullptr);

    buffContainer = rt::make<rt::Sprite>();
    buffContainer->setName("buffContainer");
    hud->addChild(buffContainer);
    if (auto buffs = rt::find<WorldBuffMediator>()) buffs->setViewComponent(buffContainer);

    if (auto popup = part("onlineAward_mc")) {
        if (auto award = rt::find<OnlineGetAwardMediator>()) {
            // The award mediator gets its HUD button before its view, so the button is already
            // there when setViewComponent runs. The prompt list below follows the same order with
            // its two buttons.
            award->hudButton = onlineAwardBtn;
            award->setViewComponent(popup);
        }
        hud->addChild(popup);  // on top of the HUD's children
    }
    if (auto movie = rt::find<MovieActionMediator>()) movie->init();
    if (auto study = rt::find<StudyMediator>()) study->init();

    promptList = rt::make<rt::Sprite>();
    promptList->setName("promptList");
    promptList->setPosition(450, 330);
    promptList->setVisible(false);
    hud->addChild(promptList);
    if (auto prompts = rt::find<PromptListMediator>()) {
        prompts->vipExpBtn = vipExpBtn;
        prompts->onlineAwardBtn = onlineAwardBtn;
        prompts->setViewComponent(promptList);
    }
    handOver();
    // Set before the calls below because resizeHandle returns early while it is false, and because
    // a notification sent from here may lead back into handleNotification. Everything those two
    // use, progress included, exists by now.
    built_ = true;

    // Hides the HUD until a SHOW_MAINUI notification calls showParts.
    hideParts();
    send(EventConst::UPDATA_ANTIADDICTION_STATE);
    send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
    send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
    resizeHandle(nullptr);
    enterGame();

    activityAllBtn->moveCountIcon(32, 2);
    // The mark is lit first. The check two lines down replaces it only if the hall has already
    // updated its icons; otherwise it stays lit and the badge timer's event checks again.
    activityAllBtn->setWarn(true);
    badgeTimer_.start();
    checkActivityAllBtnGlow();

    // The four buttons leave their skin positions for the row only now. The layout callback is set
    // after them, so adding them does not call placeTopRow; later layouts do, and move the row to
    // fit its visible buttons.
    for (const auto& item : {activityAllBtn, wonderfulActivityBtn, openWelfareBtn, firstRechargeBtn})
        hbox->addChild(item);
    hbox->setVisible(false);
    hbox->layoutCallBackFunction = [this] { placeTopRow(); };
}

// Gives the remaining skin parts to the mediators that run them and creates the progress
// component. It must finish before built_ is set, since resizeHandle and the progress
// notifications use progress without a null test.
void MainUIMediator::handOver() {
    auto* hud = component();
    auto hudView = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (auto hint = rt::find<NextMapSystemMediator>()) hint->init(hudView);
    if (auto banner = rt::find<PublicNotificationMediator>()) banner->startInit(hudView);

    // Held weakly so that the two functions stored in the progress component do not keep
    // MainMediator alive. Once it is gone, adding and removing the bar do nothing.
    std::weak_ptr<MainMediator> layers = rt::find<MainMediator>();
    ProgressComponent::Layer layer;
    layer.add = [layers](const std::shared_ptr<rt::DisplayObject>& bar) {
        if (auto l = layers.lock()) l->addInterActive(bar);
    };
    layer.remove = [layers](const std::shared_ptr<rt::DisplayObject>& bar) {
        if (auto l = layers.lock()) l->removeInterActive(bar);
    };
    auto bar = part("progressMC");
    // The bar is taken off the HUD because it is shown on MainMediator's interactive layer
    // instead, through the add and remove functions above. The parent test keeps removeChild from
    // being called for a bar nested elsewhere in the skin.
    if (bar && bar->parent() == hud) hud->removeChild(bar);
    progress = rt::make<ProgressComponent>(bar, layer);
    progress->setName("progress");

    if (auto tracing = rt::find<TaskSearchForMediator>()) tracing->initView(part("taskSearchMc"));
    if (auto tracker = rt::find<TaskBustMediator>()) tracker->init(part("task_mc"));
}

void MainUIMediator::wireTaps() {
    // Binds one click handler to one target and ignores a null target, which warBibleBtn1 is when
    // the skin lacks that part. The function is copied into the listener, so it outlives this
    // local helper.
    auto onTap = [this](const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> fn) {
        if (target) taps_.listen(*target, rt::MouseEvent::CLICK, [fn](rt::Event&) { fn(); });
    };
    onTap(activityAllBtn, [this] { send(EventConst::SHOW_UI, &GameConst::TOPMEDIATOR_FIRE_CONST); });
    onTap(firstRechargeBtn, [this] { send(EventConst::SHOW_UI, &GameConst::FIRST_RECHARGE_CONST); });
    onTap(openWelfareBtn, [this] {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::ACTIVITIE_MANAGER_CONST, EventConst::ACTIVITIE_MEDIATOR_SHOW));
    });
    onTap(wonderfulActivityBtn, [this] {
        UIConstWrapper show(&GameConst::ACTIVITY_MAIN_CONST);
        // Centres a span of 446 pixels vertically in whole pixels: a stage height of 640 gives
        // (640 - 446) >> 1 = 97, and an odd remainder loses its half.
        show.y = double((int(GameConst::STAGE_HEIGHT) - 446) >> 1);
        send(EventConst::SHOW_UI, show);
    });
    onTap(onlineAwardBtn, [] {
        if (auto award = rt::find<OnlineGetAwardMediator>()) award->show();
    });
    onTap(warBibleBtn1, [this] { send(EventConst::SHOW_UI, &GameConst::WAR_BIBLE_CONST); });
    onTap(vipExpBtn, [this] { vipExpTap(); });
}

// Sends the enter request on every path, exactly once. Only a first login with both a created
// commander and a known own general goes further: it dresses the own general as that commander and
// opens the first cut-scene.
void MainUIMediator::enterGame() {
    auto login = rt::find<LoginProxy>();
    GeneralVOPtr commander;
    if (login && login->firstLogin()) commander = GeneralXmlUtild::createGeneralById(uint32_t(login->createId()));
    auto generals = rt::find<GeneralInfosProxy>();
    const PlayerVOPtr self = generals ? generals->selfGeneral() : nullptr;
    // An ordinary login leaves commander null and ends here. So does a first login for which
    // either general cannot be found, which then enters without the cut-scene.
    if (!commander || !self) {
        send(PacketConst::ENTER_S);
        return;
    }
    // The copies come before the request and before skinIdOf below, so the role library is named
    // after the look just chosen and not after whatever the general held earlier.
    lookOf(*self).copyLook(lookOf(*commander));
    lookOf(*self).rImgS = lookOf(*commander).rImgS;
    fightOf(*self).vocation = fightOf(*commander).vocation;
    send(PacketConst::ENTER_S);
    // The opening cut-scene loads the commander's role library with its own.
    auto& queue = rt::AssetQueue::get();
    const std::string role = ROLE_LIBRARY_PREFIX + std::to_string(skinIdOf(*self));
    // The library joins the group before the cut-scene is shown, so it is part of what the scene
    // waits for. Without a loader the scene is still opened.
    if (auto library = queue.find(role)) queue.group(CG_GROUP)->add(library);
    else rt::trace("MainUIMediator: no loader", role, "for the opening cut-scene");
    send(EventConst::SHOW_UI, &GameConst::CG1_CONST);
}

// ---- placement

void MainUIMediator::placeTopRow() {
    if (!hbox) return;
    // The row grows to the left: every visible button moves its start by one TOP_ROW_STEP, which
    // keeps the right end in place. For example, a width of 1000, a right margin of 100, a step of
    // 60 and three visible buttons give x 720.
    hbox->setPosition(
        double(int(GameConst::STAGE_WIDTH) - TOP_ROW_RIGHT - TOP_ROW_STEP * hbox->getVisibleNumChildren()), TOP_ROW_Y);
}

void MainUIMediator::resizeHandle(rt::Event*) {
    // Resizes that arrive before the build are dropped; build calls this itself once the parts
    // exist, so the first placement is not lost.
    if (!built_) return;
    const int width = int(GameConst::STAGE_WIDTH);
    const int height = int(GameConst::STAGE_HEIGHT);
    selfInfoComponent->setX(0);
    if (const auto& other = otherInfoComponent->skin())
        other->setPosition(double((width - int(other->width())) >> 1), 125);
    showAllBtn();
    // Centred in whole pixels, with its lower edge 120 above the bottom: a bar 301 by 20 on a
    // stage of 960 by 640 stands at x 659 >> 1 = 329 and y 500.
    progress->setPosition(double((width - int(progress->width())) >> 1),
                          double(height - int(progress->height()) - 120));
}

// ---- operations

void MainUIMediator::setSelfInfo(const PlayerVOPtr& player) {
    // Data that comes before the build, or a null player, changes nothing and is not kept for
    // later.
    if (!built_ || !player) return;
    selfInfoComponent->setData(player);
    if (auto bar = rt::find<RightBottomMediator>()) bar->setExp(*player);
    auto field = rt::find<FieldMediator>();
    auto city = rt::find<CityMediator>();
    // One scene at most is told to refresh the role name, and the field is asked first. In any
    // other scene only the panel and the experience bar change.
    if (field && field->inScene()) field->updateMyRoleName();
    else if (city && city->inScene()) city->updateMyRoleName();
}

void MainUIMediator::setForceValue(int32_t value, int32_t level) {
    if (built_) selfInfoComponent->setForceValue(value, level);
}

rt::Point MainUIMediator::getCardBtnCenter() const {
    auto bar = rt::find<RightBottomMediator>();
    return bar ? centreOf(bar->cardBtn) : rt::Point{};
}

rt::Point MainUIMediator::getBadkpackCenter() const {
    auto bar = rt::find<RightBottomMediator>();
    return bar ? centreOf(bar->backBtn) : rt::Point{};
}

rt::Point MainUIMediator::getBadkpackXY() const {
    auto bar = rt::find<RightBottomMediator>();
    // Gives the button's origin, where getBadkpackCenter gives the middle of its bounds. Both are
    // in logical stage pixels, and both fall back to (0, 0) when the bar or the button is missing.
    return bar && bar->backBtn ? logical(*bar->backBtn, {0, 0}) : rt::Point{};
}

rt::Point MainUIMediator::getSelfXY() const {
    // The panel's position within its parent, not converted to stage pixels as the backpack points
    // are.
    return selfInfoComponent ? rt::Point{selfInfoComponent->x(), selfInfoComponent->y()} : rt::Point{};
}

rt::Point MainUIMediator::getGeneralXY(uint32_t generalId) const {
    // Only the general shown in the own panel has a place here. If the panel shows general 7,
    // asking for 8 gives (0, 0), as does asking before the panel has data.
    if (!selfInfoComponent || !selfInfoComponent->data() ||
        uint32_t(coreOf(*selfInfoComponent->data()).id) != generalId)
        return {};
    return getSelfXY();
}

rt::Point MainUIMediator::getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& target) {
    return target ? rt::Point{target->x(), target->y()} : rt::Point{};
}

void MainUIMediator::checkActivityAllBtnGlow() {
    if (!activityAllBtn) return;
    auto top = hall();
    // Until the hall has updated its icons its list says nothing reliable, so the current mark is
    // left as it is instead of being switched off.
    if (!top || !top->isUpdateIcon) return;
    // A button counts only when it is both visible and expecting; one that expects something while
    // hidden does not light the mark.
    const bool expected = std::any_of(top->allBtnArr.begin(), top->allBtnArr.end(),
                                      [](const ActivityItemPtr& b) { return b && b->visible() && b->isExpect; });
    activityAllBtn->setWarn(expected);
}

void MainUIMediator::showAllBtn() {
    // Despite the name, no button's visibility changes here; the one effect is to take the world
    // buffs out of their in-fight state.
    if (auto buffs = rt::find<WorldBuffMediator>()) buffs->setInFight(false);
}

void MainUIMediator::startExpTime(int32_t time, int32_t exp, int32_t count) {
    (void)time, (void)exp, (void)count;
    showAllBtn();
}

// ---- showing and hiding

bool MainUIMediator::inCity() {
    auto city = rt::find<CityMediator>();
    return city && city->inScene();
}

// Hides the HUD's parts and tells the task, trace, girl and rebirth displays to do the same. It
// uses the parts without null tests, so it may run only after they are created: build calls it
// late, and handleNotification only once built_ is set.
void MainUIMediator::hideParts() {
    promptList->setVisible(false);
    for (const auto& item :
         {activityAllBtn, wonderfulActivityBtn, openWelfareBtn, firstRechargeBtn, onlineAwardBtn, vipExpBtn})
        item->setVisible(false);
    if (rightBottom_) rightBottom_->setVisible(false);
    selfInfoComponent->setVisible(false);
    otherInfoComponent->setData(nullptr);
    if (auto buffs = rt::find<WorldBuffMediator>()) buffs->setInFight(true);
    send(EventConst::TASK_BUST_SHOW, false);
    send(EventConst::TASK_TRACE_SHOW_STATE, false);
    send(EventConst::GIRL_SHOW, false);
    send(EventConst::FREE_REBIRTH_COUNT_SHOW, false);
}

// Sets the parts that depend on the scene alone. It serves showParts and also
// MAIN_ACTIVITYALLBTN_VISIBLE by itself, so it asks for the city again and takes no state from its
// caller. Outside the city all three are hidden.
void MainUIMediator::showForScene() {
    const bool city = inCity();
    activityAllBtn->setVisible(city && TaskGuideProxy::rowOpen(GameConst::OPEN_EXCHANGE_EXPLOIT));
    openWelfareBtn->setVisible(city && openWelfareBtn->isOpen);
    promptList->setVisible(city);
}

void MainUIMediator::showParts() {
    if (rightBottom_) rightBottom_->setVisible(true);
    buffContainer->setVisible(true);
    send(EventConst::GIRL_SHOW, true);
    becomeVipCheck();
    showAllBtn();
    const bool city = inCity();
    selfInfoComponent->setVisible(city);
    showForScene();
    // Being in the city is not enough: a button whose isOpen is false stays hidden. vipExpBtn is
    // missing from this list because its visibility comes from UPDATE_VIP_EXP_TIME.
    for (const auto& item : {firstRechargeBtn, onlineAwardBtn, wonderfulActivityBtn})
        item->setVisible(city && item->isOpen);
    send(EventConst::TASK_BUST_SHOW, city);
    auto room = rt::find<FbSceneMediator>();
    // hideParts has switched this display off, and it returns only inside a room of type
    // PVE_CROSS.
    if (room && room->inScene() && room->roomVo && room->roomVo->roomType == RoomVO::PVE_CROSS)
        send(EventConst::FREE_REBIRTH_COUNT_SHOW, true);
}

// Opens the VIP offer by itself at most once. It needs a player in the city whose experience time
// is -1, who has paid less than the first VIP level asks and has not had the panel open. With a
// threshold of 100, a player who has paid 40 gets it and one who has paid 100 does not.
void MainUIMediator::becomeVipCheck() {
    auto vip = rt::find<VipProxy>();
    if (!vip || vip->tobeVipPanelHasOpen) return;
    if (vip->experienceTime() != -1 || !inCity()) return;
    if (VipProxy::goldHasPay() < VipProxy::firstVipGold() && !TurnIntoVipMediator::hasAutoOpen) {
        // The flag is static, so it outlasts this mediator, and it is set before the board is
        // requested so that a showing triggered by that request cannot open a second one.
        TurnIntoVipMediator::hasAutoOpen = true;
        send(EventConst::SHOW_UI, &GameConst::TURN_INTO_VIP_CONST);
    }
}

void MainUIMediator::vipExpTap() {
    auto vip = rt::find<VipProxy>();
    // Payment decides first, so a paying player gets the VIP board whatever the experience time
    // is. Below the threshold, -1 leads to the offer; any other time, or a missing VipProxy, leads
    // to the experience board.
    if (VipProxy::goldHasPay() >= VipProxy::firstVipGold()) {
        send(EventConst::SHOW_UI, &GameConst::IS_VIP_CONST);
    } else if (vip && vip->experienceTime() == -1) {
        send(EventConst::SHOW_UI, &GameConst::TURN_INTO_VIP_CONST);
    } else {
        UIConstWrapper show(&GameConst::VIP_EXPERIENCE_CONST);
        show.autoRemove = false;
        send(EventConst::SHOW_UI, show);
    }
}

// ---- notifications

std::vector<std::string> MainUIMediator::listNotificationInterests() const {
    return {EventConst::HIDE_MAINUI,
            EventConst::SHOW_MAINUI,
            EventConst::SHOW_INFO_EFFECT,
            EventConst::START_PROGRESS,
            EventConst::STOP_PROGRESS,
            SHOW_BTN,
            HIDE_BTN,
            EventConst::CHANGE_DISPLAY,
            EventConst::HIDE_HERO_CONTAINER,
            EventConst::MAIN_ACTIVITYALLBTN_VISIBLE,
            EventConst::UPDATE_VIP_EXP_TIME};
}

void MainUIMediator::handleNotification(const rt::Notification& note) {
    if (!built_) return;  // nothing that touches the parts comes before the enter request
    if (note.is(EventConst::HIDE_MAINUI)) {
        hideParts();
    } else if (note.is(EventConst::SHOW_MAINUI)) {
        showParts();
    } else if (const ProgressBody* run = note.body(EventConst::START_PROGRESS)) {
        progress->start(run->time, run->endFun);
    } else if (note.is(EventConst::STOP_PROGRESS)) {
        progress->stop();
    } else if (note.is(SHOW_BTN) || note.is(HIDE_BTN)) {
        showAllBtn();
    } else if (note.is(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE)) {
        showForScene();
    } else if (const int32_t* seconds = note.body(EventConst::UPDATE_VIP_EXP_TIME)) {
        // The button appears at exactly 0 seconds; 30 hides it, and so does -1.
        vipExpBtn->setVisible(*seconds == 0);
    }
}

GAME_MEDIATOR(MainUIMediator)

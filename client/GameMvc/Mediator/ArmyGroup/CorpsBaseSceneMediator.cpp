/*
 * Runs the corps base's own layer in the room scene: the statues with their shared menu, the boss
 * panel with its tiles, and the boss's HP bar. showCarves puts the layer into the current scene,
 * and askState requests the state once the skin library is there; notifications then place statues
 * and refresh the tiles. The boss figures live in CorpsInfoProxy, which bossAppears and bossHit
 * write and the drawing methods read back, so a value has to be stored there before the method
 * that shows it is called.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsAdoreMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBossHurtRankMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/ClipPlayerTool.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/Corps/CorpsBossBloodTip.h"
#include "view/Corps/CorpsRoleCarve.h"
#include "view/ToolTip/HelpToolTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ComboList.h"
#include "view/comm/ComboListTool.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// A null parent gives null, so a part of a part can be looked up without a test in between, as
// buildBossViews does with countView and cdView.
std::shared_ptr<rt::DisplayObject> part(const rt::DisplayObject* from, const char* name) {
    return from ? rt::skinPart(from, name, CorpsBaseSceneMediator::NAME) : nullptr;
}

std::shared_ptr<rt::TextField> text(const rt::DisplayObject* from, const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(part(from, name));
}

std::shared_ptr<CorpsInfoProxy> info() { return rt::find<CorpsInfoProxy>(); }

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

int32_t vipLevel() {
    auto me = self();
    return me ? coreOf(*me).vipLevel : 0;
}

void setGrey(rt::DisplayObject* view, bool grey) {
    if (!view) return;
    if (grey) view->setFilters({FilterEffect::grayFilter()});
    else view->setFilters({});
}

// Switching off only hides and pauses the clip; switching on starts it if it is not playing and
// otherwise lets it run on, so a repeated refresh does not throw the animation back to its start.
void showEffect(const std::shared_ptr<rt::ClipPlayer>& effect, bool on) {
    if (!effect) return;
    effect->setVisible(on);
    if (on) {
        if (!effect->isPlaying()) effect->play(effect->hasLabel("select") ? "select" : "", -1);
        effect->setPaused(false);
    } else {
        effect->setPaused(true);
    }
}

}  // namespace

CorpsBaseSceneMediator::CorpsBaseSceneMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

CorpsBaseSceneMediator::~CorpsBaseSceneMediator() = default;

std::vector<std::string> CorpsBaseSceneMediator::listNotificationInterests() const {
    return {std::string(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE),
            std::string(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE), std::string(EventConst::ARMYGROUP_CHANGEINFO),
            std::string(EventConst::MONEY_CHANGE), std::string(EventConst::UPDATA_SCENE_SELF_VIP)};
}

void CorpsBaseSceneMediator::handleNotification(const rt::Notification& note) {
    // Until the first showCarves there is nothing to update; the state is asked for then.
    if (!layer) return;
    if (const auto* change = note.body(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE)) {
        if (change->kind == CorpsStatueChange::ALL) {
            // A full list first clears the slots, so one that the new list does not name ends up
            // empty. A partial change below touches just the slots it names.
            for (int slot = 0; slot < CorpsBaseCarveVo::SLOTS; ++slot) removeCarve(slot);
            for (const auto& statue : change->statues) placeCarve(statue);
            changeBossView();
            if (bossInfoView) bossInfoView->setVisible(true);
        } else {
            for (const auto& statue : change->statues) changeCarve(statue);
            changeBossView();
        }
    } else if (const auto* visible = note.body(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE)) {
        if (bossBloodView) bossBloodView->setVisible(*visible);
        if (bossInfoView) bossInfoView->setVisible(*visible);
    } else if (note.is(EventConst::ARMYGROUP_CHANGEINFO)) {
        addPanel();
    } else if (note.is(EventConst::MONEY_CHANGE)) {
        auto scene = rt::find<FbSceneMediator>();
        // Gold decides whether a boss can be called, so the tiles are refreshed, but not while the
        // room scene is away.
        if (scene && scene->inScene()) changeBossView();
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        if (bossBloodView) cdVisibility();
    }
}

void CorpsBaseSceneMediator::showCarves() {
    auto scene = rt::find<FbSceneMediator>();
    auto* sceneView = scene ? dynamic_cast<rt::DisplayObjectContainer*>(scene->viewComponent().get()) : nullptr;
    // Layer, menu and link listener are made once and live on across rooms; later calls just move
    // the layer into the present scene and ask for the state again.
    if (!layer) {
        layer = rt::make<rt::Sprite>();
        layer->setName("corpsBaseLayer");
        menu =
            rt::make<ComboList>(rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::CELL_CLASS),
                                rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::BACKGROUND_CLASS), 2, 15);
        menu->setName("carveMenu");
        menu->setVisible(false);
        listeners_.listen(*menu, rt::TextEvent::LINK, [this](rt::Event& e) {
            auto* link = e.as<rt::TextEvent>();
            if (!link) return;
            // The link text is looked up in the full menu text, not in menuEntries. As that drops
            // at most the last entry, the positions are the same in both.
            const auto all = StringTool::split(ClientText::get(TEXT_MENU), ",");
            const auto at = std::find(all.begin(), all.end(), link->text);
            if (at != all.end()) menuChosen(int(at - all.begin()));
        });
    }
    if (sceneView) {
        sceneView->addChild(layer);
        watchStage();
    }
    askState();
}

void CorpsBaseSceneMediator::askState() {
    if (rt::skinLibrary(LIBRARY)) {
        if (!bossBloodView) buildBossViews();
        send(PacketConst::CORPS_BOSS_ENTER_INFO_S);
        return;
    }
    // A load already on its way sends the request when it ends, so a second call queues nothing.
    if (loading_) return;
    loading_ = true;
    QueueLoadRequest load;
    load.queue = {LIBRARY};
    // The callbacks look the mediator up again instead of holding this, so a load that ends after
    // it is gone does nothing.
    load.func = [] {
        auto base = rt::find<CorpsBaseSceneMediator>();
        if (!base) return;
        base->loading_ = false;
        if (!base->bossBloodView) base->buildBossViews();
        base->send(PacketConst::CORPS_BOSS_ENTER_INFO_S);
    };
    load.failFunc = [] {
        if (auto base = rt::find<CorpsBaseSceneMediator>()) base->loading_ = false;
    };
    send(LoadBarNotes::QUEUE_LOAD, std::move(load));
}

void CorpsBaseSceneMediator::watchStage() {
    // This runs again for each room the layer is put into; without the clear, listeners would pile
    // up on the stage.
    stageListeners_.clear();
    auto* stage = layer ? layer->stage() : nullptr;
    if (!stage) return;
    stageListeners_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (openingTap_) openingTap_ = false;
        else closeMenu();
    });
    stageListeners_.listen(*stage, rt::Event::RESIZE, [this](rt::Event&) { placeBlood(); });
}

// ---- statues

void CorpsBaseSceneMediator::removeCarve(int slot) {
    auto& carve = carves[size_t(slot)];
    if (!carve) return;
    // The menu is a child of the statue, so it is taken off before the statue goes. carve is a
    // reference to the slot and is emptied last, because the lines between still need the statue.
    if (menu && menu->parent() == carve.get()) closeMenu();
    if (auto scene = rt::find<FbSceneMediator>()) scene->removeCorpsRoleCarve(carve);
    if (selected == carve) selected = nullptr;
    carve = nullptr;
}

// Puts a new statue into a slot that must be empty: overwriting a filled one would leave the old
// statue in the scene. The callers run removeCarve first.
void CorpsBaseSceneMediator::placeCarve(const CorpsBaseCarveVoPtr& statue) {
    if (!statue) return;
    const int slot = statue->slot();
    if (slot < 0 || slot >= CorpsBaseCarveVo::SLOTS) return;
    auto carve = rt::make<CorpsRoleCarve>(statue);
    carve->setPosition(PLACES[size_t(slot)].x * SCENE_SCALE, PLACES[size_t(slot)].y * SCENE_SCALE);
    std::weak_ptr<CorpsRoleCarve> weak = carve;
    listeners_.listen(*carve, rt::MouseEvent::CLICK, [this, weak](rt::Event& e) {
        auto tapped = weak.lock();
        auto* tap = e.as<rt::MouseEvent>();
        // A click on a statue that has since been replaced in its slot is ignored.
        if (!tapped || !tap || tapped != carves[size_t(tapped->data()->slot())]) return;
        // A tap on the menu or on the worship chooser (both inside the
        // statue) is theirs.
        const auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
        if (menu && menu->contains(target)) return;
        if (auto adore = rt::find<CorpsAdoreMediator>(); adore && adore->chooser && adore->chooser->contains(target))
            return;
        // The menu becomes a child of the statue, so its place is worked out in the statue's own
        // coordinates.
        const rt::Point local = tapped->globalToLocal({tap->stageX, tap->stageY});
        selected = tapped;
        const auto& vo = tapped->data();
        auto me = self();
        // An empty statue and the player's own open no menu. The click is not stopped then, so it
        // can reach the stage listener and close a menu left open.
        if (vo->isNull || (me && vo->name == coreOf(*me).name)) return;
        statueTapped(tapped, local.x, local.y);
        // Stopped here, or the stage listener would get the same click and close the menu just
        // opened.
        e.stopPropagation();
    });
    carves[size_t(slot)] = carve;
    if (auto scene = rt::find<FbSceneMediator>()) scene->createCorpsRoleCarve(carve);
    carve->load();
}

void CorpsBaseSceneMediator::changeCarve(const CorpsBaseCarveVoPtr& statue) {
    if (!statue) return;
    const int slot = statue->slot();
    // Tested before removeCarve, which indexes the slots without a range check of its own.
    if (slot < 0 || slot >= CorpsBaseCarveVo::SLOTS) return;
    removeCarve(slot);
    placeCarve(statue);
}

// Updates the count on the statue that stands there instead of building a new one, so its figure
// is not loaded again and an open menu stays. Empty slots and empty statues are passed over.
void CorpsBaseSceneMediator::changeCarveAdore(const CorpsBaseCarveVoPtr& statue, int32_t difference) {
    if (!statue) return;
    const int slot = statue->slot();
    if (slot < 0 || slot >= CorpsBaseCarveVo::SLOTS) return;
    const auto& carve = carves[size_t(slot)];
    if (!carve || carve->data()->isNull) return;
    carve->data()->count = statue->count;
    carve->showCount();
    carve->addAdore(difference);
}

std::vector<std::string> CorpsBaseSceneMediator::menuEntries() const {
    auto entries = StringTool::split(ClientText::get(TEXT_MENU), ",");
    auto corps = info();
    // The last entry is offered only while worships are left; an unknown corps counts as none. The
    // empty test guards pop_back, which is undefined on an empty vector.
    if (!entries.empty() && (!corps || corps->adoreCount <= 0)) entries.pop_back();
    return entries;
}

void CorpsBaseSceneMediator::statueTapped(const std::shared_ptr<CorpsRoleCarve>& statue, double localX, double localY) {
    if (!menu || !statue) return;
    std::vector<ComboEntry> entries;
    for (const auto& e : menuEntries()) entries.emplace_back(e);
    menu->setData(entries);
    menu->setPosition(localX, localY);
    statue->addChild(menu);
    menu->setVisible(true);
    selected = statue;
    openingTap_ = false;
}

void CorpsBaseSceneMediator::menuChosen(int position) {
    // The local copy keeps the statue alive while the sends run, even if one of them replaces it
    // in its slot.
    auto statue = selected;
    closeMenu();
    if (!statue) return;
    if (position == 0) send(PacketConst::CARD_INFO_S, statue->data()->name);
    else if (position == 1)
        if (auto adore = rt::find<CorpsAdoreMediator>()) adore->showAdoreView(statue);
}

void CorpsBaseSceneMediator::closeMenu() {
    if (!menu) return;
    menu->setVisible(false);
    if (auto* parent = menu->parent()) parent->removeChild(menu);
}

// ---- boss panel and HP bar

void CorpsBaseSceneMediator::buildBossViews() {
    if (!layer || bossBloodView) return;
    bossInfoView = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "corpsBossInfoSkin"));
    if (bossInfoView) {
        bossInfoView->setName("corpsBossInfo");
        bossInfoView->setY(PANEL_Y);
        const auto* panel = bossInfoView.get();
        openBtn = part(panel, "openBtn");
        closeBtn = part(panel, "closeBtn");
        helpBtn = part(panel, "helpBtn");
        countView = part(panel, "countView");
        countLabel = text(countView.get(), "label");
        if (openBtn) {
            openBtn->setVisible(false);
            ToolTip::register_(*openBtn, ClientText::get(TEXT_OPEN));
            listeners_.listen(*openBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { slidePanel(false); });
        }
        if (closeBtn) listeners_.listen(*closeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { slidePanel(true); });
        if (helpBtn) HelpToolTip::register_(*helpBtn, ClientText::get(TEXT_HELP));
        if (countView) countView->setVisible(false);
        for (int i = 0; i < BOSSES; ++i) {
            Tile& tile = tiles[size_t(i)];
            const std::string item = "item" + std::to_string(i);
            tile.view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(panel, item.c_str()));
            if (!tile.view) continue;
            tile.nameText = text(tile.view.get(), "nameText");
            tile.adoreText = text(tile.view.get(), "adoreText");
            tile.cashText = text(tile.view.get(), "cashText");
            tile.icon = part(tile.view.get(), "icon");
            for (const auto& t : {tile.nameText, tile.adoreText, tile.cashText})
                if (t) t->setMouseEnabled(false);
            for (const char* picture : {"adoreimg", "cashImg"})
                if (auto* p = dynamic_cast<rt::InteractiveObject*>(part(tile.view.get(), picture).get()))
                    p->setMouseEnabled(false);
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part(tile.view.get(), "effectMc"));
            tile.effect = ClipPlayerTool::inPlace(clip, "bossEffect", EFFECT_FPS);
            if (tile.effect) {
                tile.effect->setMouseEnabled(false);
                tile.effect->setMouseChildren(false);
                tile.effect->setPaused(true);
                tile.effect->setVisible(false);
            }
            listeners_.listen(*tile.view, rt::MouseEvent::CLICK,
                              [this, i](rt::Event&) { send(PacketConst::CORPS_SELF_CALL_BOSS_TIME_S, int32_t(i)); });
        }
        // The record may have come before the skin, so adding the panel is tried here as well as
        // on the record's notification.
        addPanel();
    }
    bossBloodView = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, "corpsBossBloodSkin"));
    if (!bossBloodView) return;
    bossBloodView->setName("corpsBossBlood");
    bossBloodView->gotoAndStop(1);
    bossBloodView->setVisible(false);
    bloodFill = part(bossBloodView.get(), "bloodView");
    bloodName = text(bossBloodView.get(), "nameText");
    bloodLabel = text(bossBloodView.get(), "label");
    cdView = part(bossBloodView.get(), "cdView");
    cdLabel = text(cdView.get(), "label");
    cdBtn = part(cdView.get(), "cdBtn");
    if (cdView) cdView->setVisible(false);
    if (cdBtn) {
        ToolTip::register_(*cdBtn, ClientText::get(TEXT_CLEAR));
        listeners_.listen(*cdBtn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(PacketConst::CORPS_BOSS_CLEAR_CD_S); });
    }
    layer->addChild(bossBloodView);
    placeBlood();
    changeCd();
}

void CorpsBaseSceneMediator::addPanel() {
    // The parent test lets this be called on each record change without adding the panel a second
    // time.
    if (!layer || !bossInfoView || bossInfoView->parent()) return;
    auto corps = info();
    if (corps && corps->vo && corps->vo->bossIsOpen()) layer->addChild(bossInfoView);
}

void CorpsBaseSceneMediator::slidePanel(bool out) {
    if (!bossInfoView || !openBtn || !closeBtn) return;
    // Sliding out by the open button's own x leaves that button at the edge: with openBtn at x =
    // 180 the panel goes to -180 and the button lands on 0, still in reach.
    rt::Tween::to(bossInfoView, SLIDE_SECONDS, {{"x", out ? -openBtn->x() : 0.0}},
                  {.ease = out ? rt::ease::backOut : rt::ease::backIn});
    closeBtn->setVisible(!out);
    openBtn->setVisible(out);
}

void CorpsBaseSceneMediator::placeBlood() {
    if (!bossBloodView) return;
    bossBloodView->setX((double(GameConst::STAGE_WIDTH) - BLOOD_WIDTH) / 2 + BLOOD_LEFT);
    // A running slide keeps its y, so a resize during the boss's entry does not make the bar jump.
    if (!rt::Tween::isTweening(bossBloodView)) bossBloodView->setY(bossBloodView->visible() ? 0 : BLOOD_Y);
}

void CorpsBaseSceneMediator::changeBossView() {
    auto corps = info();
    if (!bossInfoView || !corps || corps->corpsBoosInfoVos.empty()) return;
    auto me = self();
    const int32_t gold = me ? valuesOf(*me).gold : 0;
    const bool plainMember = corps->vo && corps->vo->position() == corps::MEMBER;
    for (int i = 0; i < BOSSES; ++i) {
        Tile& tile = tiles[size_t(i)];
        const auto boss = size_t(i) < corps->corpsBoosInfoVos.size() ? corps->corpsBoosInfoVos[size_t(i)] : nullptr;
        if (!tile.view || !boss) continue;
        if (tile.nameText) tile.nameText->setText(boss->name);
        if (tile.cashText) tile.cashText->setText(std::to_string(boss->cash));
        ToolTip::unregister(*tile.view);
        ToolTip::register_(*tile.view, boss->desc);
        bool lit = false;
        if (!corps->isCall) {
            if (tile.adoreText) tile.adoreText->setText(std::to_string(boss->adore));
        } else {
            if (tile.adoreText)
                tile.adoreText->setText(std::to_string(corps->myAdoreValue) + "/" + std::to_string(boss->adore));
            // All four conditions must hold: a myAdoreValue of 600 against 500 passes, but a cash
            // of 100 against 80 gold still makes the boss not callable.
            const bool callable =
                corps->myAdoreValue >= boss->adore && boss->cash <= gold && corps->callCount > 0 && corps->bossFight;
            for (const auto& t : {tile.nameText, tile.adoreText, tile.cashText})
                if (t) t->setTextColor(callable ? CALLABLE : NOT_CALLABLE);
            // For a plain member the first tile stays grey even when its texts take the callable
            // colour.
            lit = callable && !(i == 0 && plainMember);
        }
        tile.iconGrey = !lit;
        setGrey(tile.icon.get(), !lit);
        showEffect(tile.effect, lit);
    }
}

void CorpsBaseSceneMediator::changeCd() {
    if (!bossInfoView) return;
    auto corps = info();
    if (!corps) return;
    // Stopped first because this runs from the timer and from other methods too; otherwise several
    // one-second chains could run side by side.
    cdTimer_.stop();
    if (countLabel) countLabel->setHtmlText("<b>" + std::to_string(corps->callCount) + "</b>");
    if (corps->bossFight) {
        if (cdView) cdView->setVisible(false);
        if (countView) countView->setVisible(true);
        if (corps->callCount > 0) changeBossView();
    } else {
        for (auto& tile : tiles) {
            tile.iconGrey = true;
            setGrey(tile.icon.get(), true);
            showEffect(tile.effect, false);
        }
        if (cdView) cdView->setVisible(true);
        if (countView) countView->setVisible(true);
        // baseCd is an end time on the getTimer clock in milliseconds: 95000 at timer 32500 leaves
        // 62.5, shown as 62 seconds. The cap keeps the conversion to int32_t within range.
        const double left = (corps->baseCd - double(rt::Runtime::get().getTimer())) / 1000.0;
        const int32_t seconds = left > 0 ? int32_t(std::min(left, 2147483647.0)) : 0;
        if (seconds > 0) {
            if (cdLabel) cdLabel->setHtmlText("<b>" + TimeTool::getTimeStr3(seconds) + "</b>");
            cdTimer_.after(1000, [this] { changeCd(); });
            if (cdBtn) ButtonTool::setBtnEnadled1(*cdBtn, true);
        } else {
            // At zero no further tick is set; the tiles stay grey until bossFight is true and they
            // are refreshed again.
            if (cdLabel) cdLabel->setHtmlText("<b>00:00</b>");
            if (cdBtn) ButtonTool::setBtnEnadled1(*cdBtn, false);
        }
    }
    cdVisibility();
}

void CorpsBaseSceneMediator::cdVisibility() {
    if (cdBtn) cdBtn->setVisible(vipLevel() >= GameConfigUtild::corpsBaseCdVipLevelVisible());
}

double CorpsBaseSceneMediator::fillX(double width, int32_t hp, int32_t max) {
    // A maximum of 0 or less counts as empty, and hp beyond the maximum as full. With a width of
    // 200 and 50 of 200 hp the share is 0.25, so the fill stands 150 left of FILL_FULL_X.
    const double share = max > 0 ? std::clamp(double(hp) / double(max), 0.0, 1.0) : 0.0;
    return FILL_FULL_X - width * (1 - share);
}

void CorpsBaseSceneMediator::moveFill() {
    auto corps = info();
    if (!bloodFill || !corps) return;
    // A hit can come while the last slide still runs; the old tween is ended so that two do not
    // pull at the same x.
    rt::Tween::killTweensOf(bloodFill);
    rt::Tween::to(bloodFill, SLIDE_SECONDS, {{"x", fillX(bloodFill->width(), corps->bossBlood, corps->bossMaxBlood)}},
                  {.ease = rt::ease::backOut});
}

void CorpsBaseSceneMediator::bossAppears(int32_t index, int32_t hp, int32_t max) {
    auto corps = info();
    if (!bossBloodView || !corps) return;
    bossBloodView->setVisible(true);
    // Frames count from 1, so index 0 shows frame 1; an index outside the bosses is moved to the
    // nearest one.
    bossBloodView->gotoAndStop(std::clamp(index, 0, BOSSES - 1) + 1);
    // Both values are stored before moveFill, which reads them from the proxy; bossHit later
    // relies on the maximum kept here.
    corps->bossBlood = hp;
    corps->bossMaxBlood = max;
    moveFill();
    // The slide starts from the hidden place even if the bar was already down.
    bossBloodView->setY(BLOOD_Y);
    rt::Tween::to(bossBloodView, SLIDE_SECONDS, {{"y", 0}}, {.ease = rt::ease::backOut});
    const auto boss =
        index >= 0 && size_t(index) < corps->corpsBoosInfoVos.size() ? corps->corpsBoosInfoVos[size_t(index)] : nullptr;
    // The name goes into HTML text, so it is escaped, or a less-than sign in it could be read as
    // the start of a tag.
    if (bloodName) bloodName->setHtmlText("<b>" + StringTool::escapeHtml(boss ? boss->name : std::string()) + "</b>");
    if (bloodLabel) bloodLabel->setText(std::to_string(hp) + "/" + std::to_string(max));
    // Cleared before changeCd, so that it takes the waiting branch and greys the tiles.
    corps->bossFight = false;
    changeCd();
    if (auto rank = rt::find<CorpsBossHurtRankMediator>()) rank->show(layer);
}

void CorpsBaseSceneMediator::bossHit(int32_t damage, int32_t hp) {
    auto corps = info();
    if (!bossBloodView || !corps) return;
    // The new hp is taken as given; damage serves the floating figure alone and is not subtracted.
    corps->bossBlood = hp;
    moveFill();
    auto tip = rt::make<CorpsBossBloodTip>("-" + std::to_string(damage));
    tip->setName("corpsBossBloodTip");
    tip->setPosition(BLOOD_WIDTH / 2, 0);
    bossBloodView->addChild(tip);
    tip->play();
    if (bloodLabel) bloodLabel->setText(std::to_string(hp) + "/" + std::to_string(corps->bossMaxBlood));
}

void CorpsBaseSceneMediator::bossGone() {
    // The bar is hidden, not removed, and the proxy's boss figures are left as they are.
    if (bossBloodView) bossBloodView->setVisible(false);
    if (auto rank = rt::find<CorpsBossHurtRankMediator>()) rank->hide();
}

GAME_MEDIATOR(CorpsBaseSceneMediator)

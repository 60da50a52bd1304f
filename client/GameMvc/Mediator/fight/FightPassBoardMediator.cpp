/*
 * Shows the awards at the end of a fight and offers what to do next. The skin's parts are bound
 * once; each showing then refills the item cells, picks and places the buttons by the kind of
 * field or room, lines up the counters, and rolls the numbers up from zero. The awards and counter
 * values have to be set before the board is shown, because filling reads them straight away. One
 * click listener covers the whole board, and a tap that meets no visible button counts as going
 * back.
 */
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightFailBoardMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/TextTool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr size_t SKIP_ALERT_KEY = 9;  // GameConst::ALERT_NOT_POINT_INDEX[9]: key 10
constexpr int32_t COPY_BOARD_HEIGHT = 461;

// A null part, a part that is no container and a child that is no text field all give null, so
// callers need a single test.
std::shared_ptr<rt::TextField> textOf(const std::shared_ptr<rt::DisplayObject>& part, const char* name) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get());
    return box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName(name)) : nullptr;
}

using boardkit::setShown;

void setX(const std::shared_ptr<rt::DisplayObject>& part, double x) {
    if (part) part->setX(x);
}

// Ids are compared as decimal text: gate 12 matches the entry "12" but not "012" or one with a
// space in it.
bool gateListed(const std::vector<std::string>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), std::to_string(id)) != list.end();
}

bool firstFight() {
    auto proxy = rt::find<FieldSceneProxy>();
    return proxy && proxy->isFirstFight;
}

// Outside a field, and on gates below BUTTONS_MIN_GATE, the button stays hidden. From there on it
// is hidden only when both hold: this is the first fight and the list names the gate.
bool buttonAllowed(const std::vector<std::string>& hiddenOnFirstFight) {
    auto gate = FightEnd::currentField();
    if (!gate || gate->id < FightPassBoardMediator::BUTTONS_MIN_GATE) return false;
    return !(firstFight() && gateListed(hiddenOnFirstFight, gate->id));
}

// Gives the counters and the item counts the same duration, and writes plain text rather than
// HTML.
void roll(const std::shared_ptr<rt::TextField>& field, const std::string& pattern, int32_t from, int32_t to) {
    TextTool::scrollNumberStr(field, pattern, from, to,
                              {.seconds = FightPassBoardMediator::ROLL_SECONDS, .html = false});
}

}  // namespace

FightPassBoardMediator::FightPassBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

// The roll's timers run on after a closing; only the board's end stops them.
FightPassBoardMediator::~FightPassBoardMediator() = default;

bool FightPassBoardMediator::showAgainBtn() { return buttonAllowed(GameConfigUtild::hideAgainBtnGate()); }
bool FightPassBoardMediator::showMapBtn() { return buttonAllowed(GameConfigUtild::hideMapBtnGate()); }

// Null for a cell beyond the last, a cell the skin lacks, or one without a numText.
std::shared_ptr<rt::TextField> FightPassBoardMediator::itemCount(size_t cell) const {
    return cell < ITEM_CELLS ? textOf(cells_[cell], "numText") : nullptr;
}

// ---------------------------------------------------------------- building

void FightPassBoardMediator::initChildUI() {
    auto* board = viewContainer();
    if (!board) return;
    // Kept as a template; showDoubleButton fills in the VIP level each time it greys the button.
    vipTip_ = ClientText::get(TIP_VIP);
    const boardkit::Parts parts(board, "FightPassBoardMediator");
    getBtn = parts.child("getBtn");
    againBtn = parts.child("againBtn");
    mapBtn = parts.child("mapBtn");
    backBtn = parts.child("backBtn");
    vipLabel = parts.text("vipLabel");
    // The skin counts these from 1, so index 0 is awardSp1. The fourth keeps its awardText one
    // level deeper, in a child named awardSp, hence the separate holder.
    for (size_t i = 0; i < COUNTERS; ++i) {
        counters_[i] = parts.child(("awardSp" + std::to_string(i + 1)).c_str());
        auto holder =
            i == 3
                ? std::static_pointer_cast<rt::DisplayObject>(
                      counters_[i] ? static_cast<rt::DisplayObjectContainer&>(*counters_[i]).getChildByName("awardSp")
                                   : nullptr)
                : counters_[i];
        counterTexts_[i] = textOf(holder, "awardText");
    }
    for (size_t i = 0; i < ITEM_CELLS; ++i)
        cells_[i] =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parts.child(("item" + std::to_string(i)).c_str()));

    backdrop_ = FightEnd::veil(*board, BACKDROP_ALPHA, "backdrop");

    if (auto caption = textOf(counters_[2], "labelText")) caption->setText(ClientText::get(TEXT_COUNTER3));
    if (vipLabel) {
        vipLabel->setText(ClientText::get(TEXT_VIP_DONE));
        vipLabel->setVisible(false);
    }
    for (const auto& [button, text] : {std::pair{getBtn, TEXT_DOUBLE}, std::pair{againBtn, TEXT_AGAIN},
                                       std::pair{mapBtn, TEXT_MAP}, std::pair{backBtn, TEXT_BACK}})
        if (button) ButtonTool::addLabel(*button, ClientText::get(text));
    // Taken while the buttons still stand where the skin put them. Read after placeButtons or
    // showDoubleButton had moved them, the slots would hold shifted positions.
    slotA_ = mapBtn ? mapBtn->x() : 0;
    slotB_ = backBtn ? backBtn->x() : 0;
    slotC_ = getBtn ? getBtn->x() : 0;
    for (const auto& cell : cells_) setShown(cell, false);
}

// ---------------------------------------------------------------- showing

void FightPassBoardMediator::initAfterShow() {
    if (auto defeat = rt::find<FightFailBoardMediator>(); defeat && defeat->isStage()) defeat->immediatelySucess();
    send(EventConst::HIDE_MASK);
    // Listens only while the scope is empty: a second showing without unInit would otherwise add a
    // second handler, and one tap would act twice.
    if (tapListener_.empty() && viewComponent())
        tapListener_.listen(*viewComponent(), rt::MouseEvent::CLICK, [this](rt::Event& e) { tapHandle(e); });
    fill();
    // Two waits in a row on one timer: the counters start after ROLL_DELAY_MS plus ROLL_WAIT_MS
    // and read their values then, while the item counts have been rolling since fill.
    rollTimer.after(ROLL_DELAY_MS, [this] { rollTimer.after(ROLL_WAIT_MS, [this] { rollCounters(); }); });
}

void FightPassBoardMediator::unInit() {
    BaseUIMediator::unInit();
    // Emptying the scope is what lets initAfterShow listen again at the next showing.
    tapListener_.clear();
}

void FightPassBoardMediator::fill() {
    fillItems();
    // The board is reused, so each filling begins with the back button alone and the branches
    // below add what the place allows.
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(vipLabel), getBtn, againBtn, mapBtn})
        setShown(part, false);
    setShown(backBtn, true);

    auto scene = scenes::active();
    const RoomVO* room = scene && scene->is(CurrentScene::Kind::Room) ? scene->sceneRoom() : nullptr;
    if (scene && scene->is(CurrentScene::Kind::Field)) {
        if (auto gate = FightEnd::currentField()) {
            // Kinds 1, 3 and 5 can offer again and map, kind 2 the double award; other kinds get
            // no extra button.
            if (gate->diffcult == 1 || gate->diffcult == 3 || gate->diffcult == 5) {
                placeButtons();
            } else if (gate->diffcult == 2) {
                showDoubleButton(GameConfigUtild::bossGateVipLevel());
            }
        }
    } else if (room) {
        const int32_t type = room->roomType;
        if (type == RoomVO::PVE_CROSS || type == RoomVO::ELITE_GATE) {
            // Both room types offer the double award and differ only in the VIP level asked for.
            showDoubleButton(type == RoomVO::PVE_CROSS ? GameConfigUtild::cropPVELevel()
                                                       : GameConfigUtild::bossGateVipLevel());
        } else if (type == RoomVO::ARMT_MAZE) {
            setX(backBtn, slotB_);
        }
    }
    placeCounters();
}

void FightPassBoardMediator::fillItems() {
    for (size_t i = 0; i < ITEM_CELLS; ++i) {
        const auto& cell = cells_[i];
        if (!cell) continue;
        // Icons from an earlier showing are detached and destroyed first; otherwise they would
        // pile up in the cell under the new one.
        if (icons_[i]) {
            if (icons_[i]->parent()) icons_[i]->parent()->removeChild(icons_[i]);
            icons_[i]->destroy();
            icons_[i].reset();
        }
        // With two awards, cells 2 and up are hidden. A null award hides its own cell and leaves a
        // gap, as later awards keep their index.
        if (i >= awards.size() || !awards[i]) {
            cell->setVisible(false);
            continue;
        }
        icons_[i] = rt::make<ItemView>(awards[i]);
        icons_[i]->setIsLabel(false);
        // Index 0 puts the icon beneath the cell's other children, so the count stays readable on
        // top of it.
        cell->addChildAt(icons_[i], 0);
        cell->setVisible(true);
        if (auto count = itemCount(i)) {
            // A stack of 3 starts as "x0" and rolls to "x3".
            count->setText("x0");
            roll(count, "x{x}", 0, awards[i]->currentStack);
        }
    }
}

void FightPassBoardMediator::placeButtons() {
    const bool again = showAgainBtn(), map = showMapBtn();
    setShown(againBtn, again);
    setShown(mapBtn, map);
    // mapBtn always keeps slot A. With both buttons the row is map A, again B, back C; with one of
    // them, that one is at A and back at SLOT_D; with neither, back returns to its own slot B.
    // Slot C is free because getBtn is hidden in this case.
    if (map && again) {
        setX(againBtn, slotB_);
        setX(backBtn, slotC_);
    } else if (map) {
        setX(backBtn, SLOT_D);
    } else if (again) {
        setX(againBtn, slotA_);
        setX(backBtn, SLOT_D);
    } else {
        setX(backBtn, slotB_);
    }
}

void FightPassBoardMediator::showDoubleButton(int32_t vipLevelNeeded) {
    if (!getBtn) return;
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t vip = generals ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    // Also read by getBtnHandle, so the look of the button and its tap follow one decision. If
    // level 5 is needed, VIP 5 can use it and VIP 4 sees it grey with a tooltip naming 5.
    getEnabled_ = vip >= vipLevelNeeded;
    ButtonTool::setBtnEnadled(*getBtn, getEnabled_);
    if (getEnabled_) ToolTip::unregister(*getBtn);
    else ToolTip::register_(*getBtn, TextTool::fill(vipTip_, std::to_string(vipLevelNeeded)), false);
    getBtn->setVisible(true);
    // Takes the map button's slot, which is free since fill hid mapBtn and this path doesn't show
    // it.
    getBtn->setX(slotA_);
    setX(backBtn, SLOT_D);
}

void FightPassBoardMediator::placeCounters() {
    double x = COUNTERS_X;
    for (size_t i = 0; i < COUNTERS; ++i) {
        const auto& counter = counters_[i];
        if (counterTexts_[i]) counterTexts_[i]->setText("0");
        if (!counter) continue;
        // Only shown counters move x on, so the row has no holes: with values 50, 0, 20, 0 the
        // third stands directly after the first, one COUNTER_GAP apart.
        const bool shown = value(i) > 0;
        counter->setVisible(shown);
        if (!shown) continue;
        counter->setX(x);
        x += counter->width() + COUNTER_GAP;
    }
}

void FightPassBoardMediator::rollCounters() {
    // The index is unsigned, so the loop tests before it decrements: it visits the last counter
    // down to 0 and stops without using a wrapped index.
    for (size_t i = COUNTERS; i-- > 0;)
        if (value(i) > 0) roll(counterTexts_[i], "{x}", 0, value(i));
}

int32_t FightPassBoardMediator::value(size_t counter) const {
    const int32_t values[] = {award1, award2, award3, award4};
    return counter < COUNTERS ? values[counter] : 0;
}

// Trades the button for the VIP text; fill hides that text again at the next showing.
void FightPassBoardMediator::hideGetBtn() {
    setShown(getBtn, false);
    if (vipLabel) {
        vipLabel->setText(ClientText::get(TEXT_VIP_DONE));
        vipLabel->setVisible(true);
    }
}

void FightPassBoardMediator::doubleAward() {
    // The texts jump to their full values first, in case the opening roll has not finished. Only
    // the first two counters are then doubled: 100, 50 and 8 become 200, 100 and 8.
    for (size_t i = 0; i < 3; ++i)
        if (counterTexts_[i]) counterTexts_[i]->setText(std::to_string(value(i)));
    for (size_t i = 0; i < 2; ++i)
        if (value(i) > 0) roll(counterTexts_[i], "{x}", value(i), 2 * value(i));
    for (size_t i = 0; i < ITEM_CELLS && i < awards.size(); ++i) {
        auto count = itemCount(i);
        if (!count || !cells_[i] || !cells_[i]->visible() || !awards[i]) continue;
        // A stack of 3 rolls from "x3" to "x6". The stored stacks and award values stay as they
        // are, so calling this again ends at the same doubled numbers, not at four times the
        // award.
        const int32_t stack = awards[i]->currentStack;
        count->setText("x" + std::to_string(stack));
        roll(count, "x{x}", stack, 2 * stack);
    }
}

// ---------------------------------------------------------------- taps

void FightPassBoardMediator::tapHandle(rt::Event& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // The event's target may be a label or picture inside a button, so the search climbs the
    // parents until it meets the button. A hidden button never matches.
    auto inside = [target](const std::shared_ptr<rt::DisplayObject>& button) {
        if (!button || !button->visible()) return false;
        for (const rt::DisplayObject* at = target; at; at = at->parent())
            if (at == button.get()) return true;
        return false;
    };
    // A grey getBtn still matches here and its handler does nothing, so tapping it doesn't close
    // the board by falling through to backHandle.
    if (inside(getBtn)) getBtnHandle();
    else if (inside(mapBtn)) mapBtnHandle();
    else if (inside(againBtn)) againBtnHandle();
    else backHandle();
}

void FightPassBoardMediator::getBtnHandle() {
    if (!getEnabled_) return;
    int32_t price = GameConfigUtild::bossGateVipCost();
    auto scene = scenes::active();
    const RoomVO* room = scene && scene->is(CurrentScene::Kind::Room) ? scene->sceneRoom() : nullptr;
    // The current gate's own price wins; the PVE_CROSS price counts only when there is no current
    // field, and bossGateVipCost remains for the rest.
    if (auto gate = FightEnd::currentField()) price = gate->doubleAwardGold;
    else if (room && room->roomType == RoomVO::PVE_CROSS) price = GameConfigUtild::cropPVECost();
    AlertOptions ask;
    ask.desc = TextTool::fill(ClientText::get(ASK_DOUBLE), std::to_string(price));
    ask.isMask = true;
    ask.hasNoBtn = true;
    ask.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[SKIP_ALERT_KEY];
    // The request goes out only on a yes. The function captures nothing, so it doesn't depend on
    // the board still being there when the alert is answered.
    ask.yesFun = [] { sendRequest<PacketConst::CHOOSE_REWARD_BY_JOB>(NAME); };
    send(EventConst::SHOW_ALERT, ask);
}

void FightPassBoardMediator::mapBtnHandle() {
    UIConstWrapper map(&GameConst::MAP_GATE_CONST);
    map.autoRemove = false;
    map.x = 0;
    map.y = 0;
    send(EventConst::SHOW_UI, map);
}

void FightPassBoardMediator::againBtnHandle() {
    // The limit applies only where a gate is current; without one the request is sent.
    if (auto gate = FightEnd::currentField(); gate && gate->id < AGAIN_MIN_GATE) return;
    send(PacketConst::FIGHT_GATE_AGAIN_S);
}

void FightPassBoardMediator::backHandle() {
    auto scene = scenes::active();
    if (scene && scene->is(CurrentScene::Kind::Field)) {
        auto gate = FightEnd::currentField();
        // On a field without a current gate, or below BACK_MIN_GATE, the tap is ignored and the
        // board stays open.
        if (!gate || gate->id < BACK_MIN_GATE) return;
        if (gate->diffcult == 2 || gate->diffcult == 6) {
            const int32_t tab = gate->diffcult == 2 ? 0 : 1;
            // The copy board opens after a delay, by which time this board is already hidden. The
            // function therefore captures only the tab, 0 for kind 2 and 1 for kind 6, and sends
            // through the facade instead of this object.
            rt::setTimeout(
                [tab] {
                    UIConstWrapper copy(&GameConst::COPY_CONST, EventConst::COPY_TABBAR_SELECTEDINDEX, tab);
                    // Centres the board on whole pixels: a stage height of 600 would leave 139
                    // spare and give a y of 69.
                    copy.y = double((int32_t(GameConst::STAGE_HEIGHT) - COPY_BOARD_HEIGHT) >> 1);
                    rt::Facade::getInstance().send(EventConst::SHOW_UI, copy);
                },
                COPY_BOARD_DELAY_MS);
        }
        hide();
        send(EventConst::OUT_FIELD);
        return;
    }
    // Away from a field the board always closes; only a room also needs the event for leaving it.
    hide();
    if (scene && scene->is(CurrentScene::Kind::Room)) send(EventConst::QUIT_FB_OUT_EVENT);
}

GAME_MEDIATOR(FightPassBoardMediator)

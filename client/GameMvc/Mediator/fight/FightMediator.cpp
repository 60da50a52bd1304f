/*
 * Runs the screen of one fight. It binds the skin's parts once, turns general records into
 * fighters on seat points, and hands the fighters, the top bar and the entry list to the playback,
 * which calls back here for talk, a death and the end. The seat points come by notification and
 * are kept on the playback, so they have to arrive before the fighters are built. FightProxy's
 * replay flag decides which buttons show; a live end is reported to a cut-scene or to SceneProxy,
 * while a replay's end brings up the replay and back buttons and, outside the city, a result clip.
 */
#include "GameMvc/Mediator/fight/FightMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "GameMvc/Proxy/fight/SceneProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ButtonTool.h"
#include "tool/ByteValueTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/PointTool.h"
#include "tool/ResourceTool.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/FightBuffTool.h"
#include "view/fight/Fighter.h"
#include "view/fight/TopBarComponent.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr const char* LIBRARY = "fightSwf";
// The word keys of the talents the screen shows.
constexpr int32_t TALENT_TYPES[] = {23, 24, 52, 54, 44, 33, 15, 55, 45, 32, 101};
// Room types whose fights may be ended early.
constexpr int32_t QUICK_OVER_ROOMS[] = {RoomVO::LIFE_ISLAND, RoomVO::ARMT_MAZE, RoomVO::PVE_CROSS};
// Gate kinds whose fights may be ended early (5: the hero version of a gate).
constexpr int32_t QUICK_OVER_GATES[] = {1, 2, 3, 5};
constexpr uint32_t QUICK_OVER_MIN_GATE = 4;  // gates above it
// The field on which the commander may not walk after its fight.
constexpr uint32_t STILL_AFTER_FIGHT_GATE = 2;
constexpr int32_t REPLAY_RESULT_OFFSET = 6;  // the scenes' result clip shows the end type + 6

// The active field or dungeon room, which show the result clip of a
// replay; null in the city.
std::shared_ptr<CurrentScene> clipScene() {
    auto scene = scenes::active();
    return scene && !scene->is(CurrentScene::Kind::City) ? scene : nullptr;
}

// Being registered is not enough: the mediator must also hold its component, so a cut-scene that
// is known but not built counts as not shown.
bool cutSceneShown(const char* name) {
    auto cg = rt::find<BaseUIMediator>(name);
    return cg && cg->hasComponent();
}

// The template with its first "{p0}" and its first "{p1}" replaced, both
// found in the template itself (a value that holds a placeholder stays as
// it is).
std::string fillCaption(const std::string& text, const std::string& p0, const std::string& p1) {
    // A slot points at the caller's string instead of copying it; the slots live no longer than
    // the call, so the pointers stay valid.
    struct Slot {
        size_t at;
        const char* key;
        const std::string* value;
    };
    std::vector<Slot> slots;
    // A key the template lacks adds no slot, and its value is simply left out of the result.
    for (const auto& [key, value] : {std::pair{"{p0}", &p0}, std::pair{"{p1}", &p1}})
        if (size_t at = text.find(key); at != std::string::npos) slots.push_back({at, key, value});
    // A translated template may put {p1} ahead of {p0}. The copy below only moves forward, so
    // without text order s.at - from would wrap around.
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });
    std::string out;
    size_t from = 0;
    // For "{p0} vs {p1}" with A and B the slots are at 0 and 8: A is written and from becomes 4,
    // then " vs " and B are written and from becomes 12, giving "A vs B". The 4 is the length of
    // either key.
    for (const Slot& s : slots) {
        out.append(text, from, s.at - from);
        out += *s.value;
        from = s.at + 4;
    }
    out.append(text, from, std::string::npos);
    return out;
}

using boardkit::setShown;

}  // namespace

// FightPlaybackHost is a private base, so the conversion to it is possible only inside the class;
// code elsewhere can't pass this mediator as a host.
FightMediator::FightMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)),
      playback_(std::make_shared<FightPlayback>(static_cast<FightPlaybackHost&>(*this))),
      bgContainer_(rt::make<rt::Sprite>()) {}

FightMediator::~FightMediator() = default;

// ---------------------------------------------------------------- binding

void FightMediator::initChildUI() {
    auto* screen = viewContainer();
    if (!screen) return;
    auto self = std::static_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    screen->addChildAt(bgContainer_, 0);
    // Both lookups come before bindButtons, which traces each part that is still null; done later,
    // a complete skin would be reported as lacking them.
    stepMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen->getChildByName("stepMC"));
    descLabel = std::dynamic_pointer_cast<rt::TextField>(screen->getChildByName("descLabel"));
    bindButtons();

    // The pictures are matched to the members of Strips by position, so their order here has to
    // follow the order of its fields.
    FightFloatLayer::Strips strips{ResourceTool::getClass(LIBRARY, "hurtNumBitmapData").picture(),
                                   ResourceTool::getClass(LIBRARY, "zjNumBitmapData").picture(),
                                   ResourceTool::getClass(LIBRARY, "helpNumBitmapData").picture()};
    // Keys 0 to 4 are the fixed words. The loop below adds each talent under its own number, the
    // smallest being 15, so it overwrites none of them; type 44, for example, takes class
    // talentClass44 under key "44".
    std::map<std::string, rt::SkinClass> words{{"0", ResourceTool::getClass(LIBRARY, "MissSkin")},
                                               {"1", ResourceTool::getClass(LIBRARY, "KnockSkin")},
                                               {"2", ResourceTool::getClass(LIBRARY, "FightBackSkin")},
                                               {"3", ResourceTool::getClass(LIBRARY, "BlockSkin")},
                                               {"4", ResourceTool::getClass(LIBRARY, "UnSkillClass")}};
    for (int32_t type : TALENT_TYPES)
        words[std::to_string(type)] = ResourceTool::getClass(LIBRARY, "talentClass" + std::to_string(type));
    // The position in the list is the number in the class name: entry 0 is skill0 and entry 5 is
    // skill5.
    std::vector<rt::SkinClass> skills;
    for (int i = 0; i < 6; ++i) skills.push_back(ResourceTool::getClass(LIBRARY, "skill" + std::to_string(i)));

    if (stepMC) {
        stepMC->setDoubleClickEnabled(true);
        listeners_.listen(*stepMC, rt::MouseEvent::DOUBLE_CLICK, [this](rt::Event&) { stepDoubleTapHandle(); });
    }
    FightBuffTool::setComponent(self);
    FightActionEffectTool::setComponent(self);
    // The glyph list holds digits alone, which is enough because setStep passes nothing else.
    roundNumText =
        rt::make<BitmapText>(ResourceTool::getClass(LIBRARY, "roundNumBitmapData").picture(), 26, 37, 0, "0123456789");
    roundNumText->setPosition(STEP_DIGITS_X, STEP_DIGITS_Y);
    // Without stepMC the digits exist but have no parent: setStep still works and nothing shows.
    if (stepMC) stepMC->addChild(roundNumText);

    // Kept for initFighter, so that new fighters share one class and need no further library
    // lookup.
    lineClass_ = ResourceTool::getClass(LIBRARY, "LineSkin");
    // The bar's skin and its digits are looked up in citySwf, not in LIBRARY like the other parts
    // of this screen.
    auto barSkin =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ResourceTool::getClass("citySwf", "TopBarSkin").create());
    topBar_ =
        rt::make<TopBarComponent>(barSkin, ResourceTool::getClass("citySwf", "totalPointNumBitmapData").picture());
    topBar_->setY(TOP_BAR_Y);
    screen->addChild(topBar_);
    // This button is wired apart from the bindButtons table because its tooltip isn't fixed:
    // applyQuickOverRule registers or removes it for each live fight.
    if (quickOverBtn)
        listeners_.listen(*quickOverBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { quickOverHandle(); });

    black = rt::make<rt::Shape>();
    black->graphics().beginFill(0x000000, BLACK_ALPHA);
    black->graphics().drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    black->graphics().endFill();
    black->setVisible(false);
    // bgContainer_ already took index 0, so inserting here pushes it up to 1 and the cover ends
    // beneath the background.
    screen->addChildAt(black, 0);

    // This comes last because it needs the finished top bar and because strips, words and skills
    // are moved away; code added below must not read them.
    playback_->bind(self, topBar_, std::move(strips), std::move(words), std::move(skills));
}

// Each row of the table points at the member to fill, so one loop finds the part, stores it and
// attaches its tooltip and tap. A button missing from the skin is traced and stays null, which is
// why the rest of the class tests these pointers before use.
void FightMediator::bindButtons() {
    auto* screen = viewContainer();
    struct Button {
        const char* name;
        std::shared_ptr<rt::DisplayObject>* part;
        uint32_t tip;
        std::function<void()> tap;
    };
    const Button buttons[] = {
        {"quickBtn", &quickBtn, TIP_QUICK, [this] { speedHandle(true); }},
        {"normalBtn", &normalBtn, TIP_NORMAL, [this] { speedHandle(false); }},
        {"getEndBtn", &getEndBtn, TIP_SKIP, [this] { getEndHandle(); }},
        {"replayBtn", &replayBtn, TIP_REPLAY, [this] { replayBtnHandle(); }},
        {"backBtn", &backBtn, TIP_BACK, [this] { backBtnHandle(); }},
    };
    for (const Button& b : buttons) {
        *b.part = screen->getChildByName(b.name);
        if (!*b.part) {
            rt::trace(std::string("FightMediator: the skin FightSkin has no ") + b.name);
            continue;
        }
        ToolTip::register_(**b.part, ClientText::get(b.tip));
        // The handler copies the tap out of the row, since the table is a local that is gone by
        // the time a click arrives.
        listeners_.listen(**b.part, rt::MouseEvent::CLICK, [tap = b.tap](rt::Event&) { tap(); });
    }
    quickOverBtn = screen->getChildByName("quickOverBtn");
    if (!quickOverBtn) rt::trace("FightMediator: the skin FightSkin has no quickOverBtn");
    if (!stepMC) rt::trace("FightMediator: the skin FightSkin has no stepMC");
    if (!descLabel) rt::trace("FightMediator: the skin FightSkin has no descLabel");
}

// Buttons that share an x take turns: getEndBtn serves a running replay and backBtn an ended one,
// while quickBtn, normalBtn and replayBtn replace each other. A new button has to keep to this, or
// get an x of its own.
void FightMediator::resizeHandle(rt::Event*) {
    const double W = GameConst::STAGE_WIDTH, H = GameConst::STAGE_HEIGHT;
    for (const auto& button : {getEndBtn, quickBtn, normalBtn, replayBtn, backBtn})
        if (button) button->setY(H - BUTTON_BOTTOM);
    for (const auto& button : {getEndBtn, backBtn})
        if (button) button->setX(W - 100);
    for (const auto& button : {quickBtn, normalBtn, replayBtn})
        if (button) button->setX(W - 200);
    // The cast drops the fraction so that the counter sits on a whole pixel: 701 spare pixels give
    // an x of 350.
    if (stepMC) stepMC->setX(int((W - stepMC->width()) / 2));
    // The caption and quickOverBtn share the bottom centre. They don't collide, as the caption is
    // emptied for a live fight and the button is hidden for a replay.
    if (descLabel) descLabel->setPosition((W - descLabel->width()) / 2, H - BUTTON_BOTTOM);
    if (quickOverBtn) quickOverBtn->setPosition((W - quickOverBtn->width()) / 2, H - BUTTON_BOTTOM);
}

std::vector<std::string> FightMediator::listNotificationInterests() const { return {EventConst::FIGHT_POINT}; }

// Both sides are replaced together. Fighters already standing are not moved by this handler; the
// new points count when initFighter next looks up a seat.
void FightMediator::handleNotification(const rt::Notification& note) {
    if (const auto* points = note.body(EventConst::FIGHT_POINT)) {
        playback_->LPointArr = points->leftPointArr;
        playback_->RPointArr = points->rightPointArr;
    }
}

// Both answers are functions that look things up when asked, so a fighter given its context early
// still sees a feature opened, or a cut-scene closed, later on. Without a TaskGuideProxy the mount
// feature counts as closed.
FightContext FightMediator::fightContext() {
    FightContext context;
    context.mountFeatureOpen = [] {
        auto guide = rt::find<TaskGuideProxy>();
        const auto& row = GameConst::OPEN_LV_ARR[GameConst::OPEN_TAB_MOUNTMANAGERMEDIATOR_TAB3];
        return guide && ByteValueTool::hasOpen(guide->openStr, row.index());
    };
    // The second intro cut-scene shows its own fight.
    context.secondCutSceneShown = [] { return cutSceneShown("CG2"); };
    return context;
}

// ---------------------------------------------------------------- fighters

void FightMediator::initFighter(const std::vector<GeneralVOPtr>& list) {
    // fighters_ is added to, not replaced, so removeAllFighter has to run between two fights or
    // the earlier fighters stay on the screen.
    auto* screen = viewContainer();
    std::map<std::string, std::shared_ptr<Fighter>> table;
    FightPlayback::Sums sums;
    const bool secondCutScene = cutSceneShown("CG2");
    std::vector<std::shared_ptr<Fighter>> made;
    for (const GeneralVOPtr& general : list) {
        // A null record is skipped before the sums, so it adds neither a fighter nor hit points.
        if (!general) continue;
        auto fighter = rt::make<Fighter>();
        fighter->setContext(fightContext());
        fighter->setLineClass(lineClass_);
        fighter->setData(general);
        // Any dir other than "L" is taken as the right side, for the sums, the seat points and the
        // scale alike.
        const bool left = placeOf(*general).dir == "L";
        if (secondCutScene && !left) fighter->setScale(0.7);
        (left ? sums.LTotal : sums.RTotal) += fightOf(*general).maxHP;
        (left ? sums.LCurrent : sums.RCurrent) += fightOf(*general).currentHP;
        const auto& points = left ? playback_->LPointArr : playback_->RPointArr;
        // seatID is a zero-based index: with 9 points, seat 8 is the last that fits and seat 9
        // goes to the alert. If the points have not arrived yet the list is empty and each seat
        // fails.
        if (placeOf(*general).seatID < points.size()) {
            fighter->setPosition(points[placeOf(*general).seatID].x, points[placeOf(*general).seatID].y);
            fighter->action();
            // Two records with the same index leave only the later one in the table, though both
            // are drawn and counted.
            table[coreOf(*general).index] = fighter;
        } else {
            AlertOptions alert;
            alert.desc = "阵型位置    " + std::to_string(placeOf(*general).seatID) + "   出现问题";
            alert.isMask = true;
            if (auto main = rt::find<MainMediator>()) main->showAlert(alert);
            else rt::trace("FightMediator:", alert.desc);
        }
        made.push_back(std::move(fighter));
    }
    playback_->setFighters(std::move(table), sums);
    if (topBar_) {
        topBar_->setHp(sums.LCurrent, sums.LTotal, "L");
        topBar_->setHp(sums.RCurrent, sums.RTotal, "R");
    }
    // The order of adding is the depth. The stable sort keeps fighters of equal y in list order,
    // so their overlap doesn't depend on the sort.
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    for (const auto& f : made) {
        if (screen) screen->addChild(f);
        fighters_.push_back(f);
    }

    setStep(1);
    if (stepMC) {
        stepMC->setY(STEP_FROM_Y);
        rt::Tween::to(stepMC, STEP_DROP_SECONDS, {{"y", STEP_Y}}, {.ease = rt::ease::bounceOut});
    }
    if (isPlayAgain()) {
        // Added again after the fighters, so that the replay's buttons lie above them and stay
        // within reach.
        for (const auto& button : {getEndBtn, quickBtn, normalBtn, replayBtn, backBtn})
            if (button && screen) screen->addChild(button);
        setShown(getEndBtn, true);
        setShown(quickBtn, true);
        if (descLabel) descLabel->setHtmlText(replayCaption());
        setShown(quickOverBtn, false);
    } else {
        setShown(getEndBtn, false);
        setShown(quickBtn, false);
        if (descLabel) descLabel->setHtmlText("");
        applyQuickOverRule();
    }
    // These three start hidden in both modes; speedHandle and replayEnded bring them up when their
    // turn comes.
    setShown(replayBtn, false);
    setShown(backBtn, false);
    setShown(normalBtn, false);
    // The playback object is kept from fight to fight, so a fourfold speed chosen in an earlier
    // replay has to be undone here, in step with the hidden normalBtn.
    playback_->setFourfold(false);
}

// The result is a reference, so the case without a table needs a map that outlives the call; the
// static empty one serves for that.
const std::map<std::string, std::shared_ptr<Fighter>>& FightMediator::fighterTable() const {
    static const std::map<std::string, std::shared_ptr<Fighter>> none;
    const auto* table = playback_->fighterObj();
    return table ? *table : none;
}

// A side missing from the map shows 0, and the other side is still updated.
void FightMediator::setForceValueDic(const std::map<std::string, uint32_t>& powers) {
    if (!topBar_) return;
    auto power = [&](const char* side) {
        auto it = powers.find(side);
        return it == powers.end() ? 0u : it->second;
    };
    topBar_->setTotalPoint(power("L"), power("R"));
}

void FightMediator::removeAllFighter() {
    // fighters_ still owns each fighter while its parent lets go of it, so the raw pointer stays
    // valid; the list is emptied only afterwards.
    for (const auto& f : fighters_) {
        f->clear();
        if (auto* parent = f->parent()) parent->removeChild(f.get());
    }
    fighters_.clear();
    playback_->dropFighters();
}

void FightMediator::addBackground(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view) bgContainer_->addChild(view);
}

void FightMediator::removeBackground() { bgContainer_->removeChildren(); }

// ---------------------------------------------------------------- playing

void FightMediator::startFight(const std::vector<FightAttackVO>& actions) {
    // Converts each action to an entry, in the same order, so that both overloads start the
    // playback through one path.
    startFight(std::vector<FightEntry>(actions.begin(), actions.end()));
}

void FightMediator::startFight(std::vector<FightEntry> entries) { playback_->startFight(std::move(entries)); }

// The skip button, the quick-over button and the step counter's double tap all come through here;
// the playback then answers through liveFightEnded or replayEnded.
void FightMediator::fightEndHandle() { playback_->fightEndHandle(); }

bool FightMediator::isPlayFight() const { return playback_->isPlayFight(); }

void FightMediator::setStep(uint32_t n) {
    if (stepMC) stepMC->setVisible(true);
    // Step 1 gives 101 and shows "01", 12 shows "12", and 100 starts over at "00". Adding 100
    // ensures at least three digits for substr; the 64-bit sum keeps a step near the 32-bit limit
    // from wrapping to a single digit, where size - 2 would underflow.
    const std::string digits = std::to_string(uint64_t(n) + 100);
    if (roundNumText) roundNumText->setText(digits.substr(digits.size() - 2));
}

// The resume function travels as the request's callback and is not called here: continuing is up
// to whoever handles SHOW_TALK.
void FightMediator::showTalk(const FightTalk& lines, std::function<void()> resume) {
    TalkRequest talk;
    talk.talkkArr = lines;
    talk.callBackFun = std::move(resume);
    talk.sType = 3;
    send(EventConst::SHOW_TALK, std::move(talk));
}

bool FightMediator::secondCutSceneShown() const { return cutSceneShown("CG2"); }

void FightMediator::enemyDied() { send(CG2_ENEMY_DEAD); }

// Without a FightProxy the fight counts as live.
bool FightMediator::isPlayAgain() const {
    auto proxy = rt::find<FightProxy>();
    return proxy && proxy->isPlayAgain;
}

// The chain reports the end to one receiver at most. A cut-scene on show comes first, so
// sendQuitFight is not called for its scripted fight, and CG1 wins over CG2 if both are shown.
void FightMediator::liveFightEnded() {
    if (cutSceneShown("CG1")) {
        send(CG1_FIGHT_END);
    } else if (cutSceneShown("CG2")) {
        send(CG2_FIGHT_END);
    } else if (auto scene = rt::find<SceneProxy>()) {
        scene->sendQuitFight();
    } else {
        rt::trace("FightMediator: no SceneProxy; the end of the fight is not sent");
    }
    // Checked after the report, whichever branch took it. Nothing in this class sets allowMove
    // back to true.
    auto fields = rt::find<FieldSceneProxy>();
    if (fields && fields->currentField && fields->currentField->id == STILL_AFTER_FIGHT_GATE)
        if (auto field = rt::find<FieldMediator>()) field->allowMove = false;
}

void FightMediator::replayEnded() {
    setShown(replayBtn, true);
    setShown(backBtn, true);
    setShown(quickBtn, false);
    setShown(normalBtn, false);
    setShown(getEndBtn, false);
    auto proxy = rt::find<FightProxy>();
    // End type 1 asks for result 7; without a FightProxy the type counts as 0 and the result is 6.
    const int32_t result = (proxy ? proxy->endType : 0) + REPLAY_RESULT_OFFSET;
    if (auto scene = clipScene()) scene->setFightResult(result, false);
}

// ---------------------------------------------------------------- controls

void FightMediator::speedHandle(bool fourfold) {
    // The button on show is the one that leads to the other speed, so the pair has to change
    // together with the playback.
    playback_->setFourfold(fourfold);
    setShown(normalBtn, fourfold);
    setShown(quickBtn, !fourfold);
}

void FightMediator::getEndHandle() { fightEndHandle(); }

void FightMediator::replayBtnHandle() {
    // The speed is reset before playAgain so that the new run starts at normal speed, matching the
    // quickBtn shown below.
    playback_->setFourfold(false);
    setShown(replayBtn, false);
    setShown(backBtn, false);
    setShown(normalBtn, false);
    setShown(quickBtn, true);
    setShown(getEndBtn, true);
    playback_->playAgain();
    // Takes away the clip that replayEnded put up; in the city there was none, and clipScene gives
    // null.
    if (auto scene = clipScene()) scene->removeFightResultMC();
}

void FightMediator::backBtnHandle() {
    // Removing the fighters also stops the playback, so this comes before the scene is told that
    // the fight is over and the screen closes.
    removeAllFighter();
    auto arena = rt::find<ChallengeBoardMediator>();
    if (arena && arena->isStage()) arena->setActionVisible(true);
    if (auto scene = scenes::active()) {
        scene->setSceneInFight(false);
        if (!scene->is(CurrentScene::Kind::City)) scene->removeFightResultMC();
    }
    send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
    hide();
    send(EventConst::AUTO_FIGHT_BTN_ENABLED, true);
    send(EventConst::SHOW_MAINUI);
}

void FightMediator::quickOverHandle() {
    // The click listener stays attached while the button is grey or hidden, so the tap itself has
    // to check both states.
    if (quickOverEnabled_ && quickOverBtn && quickOverBtn->visible()) fightEndHandle();
}

void FightMediator::stepDoubleTapHandle() {
    if (ServerInfoUtils::serverType == ServerInfoUtils::SERVER_DEVELOP) fightEndHandle();
}

bool FightMediator::quickOverQualifies() const {
    auto proxy = rt::find<FightProxy>();
    auto scene = scenes::active();
    if (!scene) return false;
    // In the city a fight qualifies by its background alone; 0, or no FightProxy, means that it
    // does not.
    if (scene->is(CurrentScene::Kind::City) && proxy && proxy->backGroundId > 0) return true;
    if (const RoomVO* room = scene->sceneRoom()) {
        const int32_t type = room->roomType;
        if (std::find(std::begin(QUICK_OVER_ROOMS), std::end(QUICK_OVER_ROOMS), type) != std::end(QUICK_OVER_ROOMS))
            return true;
    }
    if (scene->is(CurrentScene::Kind::Field)) {
        auto fields = rt::find<FieldSceneProxy>();
        const FieldVOPtr gate = fields ? fields->currentField : nullptr;
        // The comparison is strict: gate 5 of kind 2 qualifies, gate 4 of kind 2 does not, and
        // neither does gate 5 of kind 4.
        if (gate && gate->id > QUICK_OVER_MIN_GATE &&
            std::find(std::begin(QUICK_OVER_GATES), std::end(QUICK_OVER_GATES), gate->diffcult) !=
                std::end(QUICK_OVER_GATES))
            return true;
    }
    return false;
}

void FightMediator::applyQuickOverRule() {
    // Cleared first so that each early return leaves the tap disabled, whatever the previous fight
    // allowed.
    quickOverEnabled_ = false;
    if (!quickOverBtn) return;
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t vip = generals ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    // With a see level of 3 and a use level of 5, VIP 2 gets no button, VIP 4 a grey one with the
    // tooltip, and VIP 5 a working one. Without a GeneralInfosProxy the level counts as 0.
    if (!quickOverQualifies() || vip < GameConfigUtild::canSeeQuitFightBtnVipLv()) {
        quickOverBtn->setVisible(false);
        return;
    }
    quickOverBtn->setVisible(true);
    quickOverEnabled_ = vip >= GameConfigUtild::canUseQuitFightBtnVipLv();
    ButtonTool::setBtnEnadled(*quickOverBtn, quickOverEnabled_);
    // The button is reused between fights, so a tooltip registered while it was grey has to go
    // once it works.
    if (quickOverEnabled_) ToolTip::unregister(*quickOverBtn);
    else ToolTip::register_(*quickOverBtn, ClientText::get(TIP_QUICK_OVER));
}

// The result is set as HTML text, which is why the names from the report are escaped before they
// enter the template. Without a report the caption is empty.
std::string FightMediator::replayCaption() const {
    auto report = rt::find<FightReportProxy>();
    if (!report) return "";
    if (report->isPVP)
        return fillCaption(ClientText::get(CAPTION_ARENA), StringTool::escapeHtml(report->playerName),
                           StringTool::escapeHtml(report->vsPlayerName));
    auto fields = rt::find<FieldSceneProxy>();
    const std::string field = fields && fields->currentField ? fields->currentField->name : "";
    // Server and player name are joined without a separator into the one {p0} value; the field's
    // name is {p1}, and is empty when no field is current.
    return fillCaption(ClientText::get(CAPTION_GATE),
                       StringTool::escapeHtml(report->sereverName) + StringTool::escapeHtml(report->playerName), field);
}

GAME_MEDIATOR(FightMediator)

/*
 * Drives a board of activity buttons spread over two tab pages, with a text panel and an enter
 * button for the selected activity. bindView sets the board up once, and initBoardUI wraps the
 * skin's icons and sorts them into the pages. doLayout puts the visible buttons on the grid and
 * ends in selectionCheck, which picks the button that select describes. select writes
 * selectedName, on which enter and updataBuyBtn branch, while chosenName_ keeps the player's own
 * tap across layouts. The position of a button in slots() is also its key into the activity
 * configuration.
 */
#include "GameMvc/Mediator/main/TopMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/InvalidRenderTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

// The buttons in configuration order (id = position + 1): field, skin
// child and tab.
struct Slot {
    // A pointer to member lets one table serve the constructor, which reads the field through it,
    // and initBoardUI, which fills it.
    ActivityItemPtr TopMediator::*field;
    // Differs from the member name only for pubBtn, whose skin child is "luckyWheelBtn". The tab
    // lists, selectedName and enter() go by the skin's name, scripts by the member's.
    const char* skin;
    const char* member;
    int tab;
};

// The order is load-bearing: configId() derives the configuration id from the position, so
// worldBossBtn at index 8 has id 9. Inserting or moving a row shifts the ids of those after it and
// shows the wrong texts.
const std::vector<Slot>& slots() {
    static const std::vector<Slot> table = {
        {&TopMediator::asstaskBtn, "asstaskBtn", "asstaskBtn", 1},
        {&TopMediator::junkBtn, "junkBtn", "junkBtn", 1},
        {&TopMediator::resourceFightBtn, "resourceFightBtn", "resourceFightBtn", 2},
        {&TopMediator::challengeBtn, "challengeBtn", "challengeBtn", 1},
        {&TopMediator::killActionBtn, "killActionBtn", "killActionBtn", 2},
        {&TopMediator::pubBtn, "luckyWheelBtn", "pubBtn", 1},
        {&TopMediator::copyBtn, "copyBtn", "copyBtn", 1},
        {&TopMediator::exchangeExploitBtn, "exchangeExploitBtn", "exchangeExploitBtn", 1},
        {&TopMediator::worldBossBtn, "worldBossBtn", "worldBossBtn", 2},
        {&TopMediator::jackalBtn, "jackalBtn", "jackalBtn", 1},
        {&TopMediator::resourceBattleBtn, "resourceBattleBtn", "resourceBattleBtn", 2},
        {&TopMediator::lifeIslandBtn, "lifeIslandBtn", "lifeIslandBtn", 1},
        {&TopMediator::messFightBtn, "messFightBtn", "messFightBtn", 2},
        {&TopMediator::armyJunkBtn, "armyJunkBtn", "armyJunkBtn", 2},
        {&TopMediator::armyFightBtn, "armyFightBtn", "armyFightBtn", 2},
        {&TopMediator::barbecueBtn, "barbecueBtn", "barbecueBtn", 1},
        {&TopMediator::miningBtn, "miningBtn", "miningBtn", 1},
    };
    return table;
}

// Each tab in grid order, by skin name.
const std::vector<const char*> kTab1 = {
    "asstaskBtn",         "junkBtn",   "challengeBtn",  "luckyWheelBtn", "copyBtn",
    "exchangeExploitBtn", "jackalBtn", "lifeIslandBtn", "barbecueBtn",   "miningBtn"};
// The names must be the skin's and must agree with the tab number in slots(). byName drops a name
// that matches no button without a word, and a button listed here but parented to the first page
// would take a grid place on a page it is not on.
const std::vector<const char*> kTab2 = {"resourceFightBtn", "killActionBtn", "worldBossBtn", "resourceBattleBtn",
                                        "messFightBtn",     "armyJunkBtn",   "armyFightBtn"};

// Sent at each opening, in this order, without a body.
// Sent without their optional bodies at each opening, in this order; the
// blood-pool gauge between them is sent with false.
const std::vector<rt::AnyNote> kRefreshes = {EventConst::UPDATA_ARMY_FIGHT_BTN_STATE,
                                             EventConst::UPDATA_MESS_FIGHT_BTN_STATE,
                                             EventConst::UPDATE_WORLD_BOSS_BTN_STATE,
                                             EventConst::UPDATA_LIFE_ISLAND_BTN_STATE,
                                             EventConst::UPDATA_CHALLENGE_BTN_STATE,
                                             EventConst::UPDATE_RES_BATTLE_STATE,
                                             EventConst::UPDATA_ARMY_JUNK_BTN_STATE,
                                             EventConst::UPDATE_JUNK_BTN_STATE,
                                             EventConst::UPDATE_PUB_BTN_STATE,
                                             EventConst::UPDATE_KILL_ACTION_BTN_STATE,
                                             EventConst::UPDATE_GET_AWARD_BTN_STATE,
                                             EventConst::UPDATE_JACKAL_BTN_STATE,
                                             EventConst::UPDATE_VIP_EXP_BTN_STATE,
                                             EventConst::UPDATE_BATTLE_FIELD_BTN_STATE,
                                             EventConst::EXCHANGE_EXPLOIT_BTN_STATE_EVENT,
                                             EventConst::UPDATE_COPY_BTN_STATE,
                                             EventConst::UPDATE_WAR_BIBLE_BTN_STATE,
                                             EventConst::SCENE_BLOOD_SHOW_STATE,
                                             EventConst::UPDATE_ASSTASK_BTN_STATE,
                                             EventConst::UPDATE_ZIPPO_BABECUE_BTN_STATE,
                                             EventConst::UPDATE_MINING_BTN_STATE};

// Position i counts visible buttons from 0, filling a row before starting the next: 0 sits at the
// two offsets, and i equal to TILES_PER_ROW is back at OFFSET_X, one DIS_HEIGHT lower.
rt::Point place(int i) {
    return {TopMediator::OFFSET_X + (i % TopMediator::TILES_PER_ROW) * TopMediator::DIS_WIDTH,
            TopMediator::OFFSET_Y + (i / TopMediator::TILES_PER_ROW) * TopMediator::DIS_HEIGHT};
}

// A greyed purchase or join button still takes taps, which it ignores.
bool grey(const rt::DisplayObject& button) { return !button.filters().empty(); }

// The board of an activity at an optional follow-up and placement.
struct Opening {
    const BoardDescriptor* board;
    // Left empty for a board that opens with the descriptor's own settings; otherwise it adjusts
    // the wrapper before it is sent.
    std::function<void(UIConstWrapper&)> more = {};
};

void open(const Opening& o) {
    UIConstWrapper w(o.board);
    if (o.more) o.more(w);
    rt::Facade::getInstance().send(EventConst::SHOW_UI, w);
}

}  // namespace

// The buttons do not exist yet here, so each one is exposed through a getter that reads the field
// when it is asked for. It answers null until initBoardUI has run, and afterwards for a button the
// skin lacks.
TopMediator::TopMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    for (const Slot& s : slots()) {
        auto field = s.field;
        expose(s.member, [this, field]() -> rt::Exposable* { return (this->*field).get(); });
    }
    expose("enterBtn", enterBtn);
    expose("enter_btn", enterBtn);  // the skin's name, as scripts write it
    expose("tabSkin1", tabSkin1);
    expose("tabSkin2", tabSkin2);
    // The tab bar is also made later, in initBoardUI, hence the null check at each lookup.
    expose("Tab0", [this]() -> rt::Exposable* { return menuTabBar ? menuTabBar->getBar(0).get() : nullptr; });
    expose("Tab1", [this]() -> rt::Exposable* { return menuTabBar ? menuTabBar->getBar(1).get() : nullptr; });
}

// layout() leaves a callback holding this with InvalidRenderTool; without the cancel it could run
// on a destroyed mediator.
TopMediator::~TopMediator() { InvalidRenderTool::cancel(this); }

// ---- binding

void TopMediator::bindView(std::shared_ptr<rt::DisplayObject> view) {
    // Binding happens once: a second view, or a null one, is ignored and the first stays in use.
    if (hasComponent() || !view) return;
    setDisplayType(GameConst::TYPE_BOARD);
    initUI(std::move(view));
    setUIBg();
    setTitle(ClientText::get(8656));
    if (viewComponent()) viewComponent()->setX(10);
    initBeforeShow();
}

// Looks up a child of the skin and notes its name when it is absent, so that initBoardUI can
// report the gaps in one trace line. Callers must cope with null, as each use of these parts does.
std::shared_ptr<rt::DisplayObject> TopMediator::part(const std::string& name, std::vector<std::string>& missing) const {
    auto* skin = viewContainer();
    auto found = skin ? skin->getChildByName(name) : nullptr;
    if (!found) missing.push_back(name);
    return found;
}

void TopMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    // Opens handleNotification, which ignores countdown notes until the binding has begun.
    bound_ = true;
    std::vector<std::string> missing;
    tabSkin1 = rt::make<rt::Sprite>();
    tabSkin1->setName("tabSkin1");
    tabSkin2 = rt::make<rt::Sprite>();
    tabSkin2->setName("tabSkin2");
    // The page sprites have to exist before menuTabBarInit, which receives them, and before
    // showPage, which switches their visibility.
    skin->addChild(tabSkin1);
    skin->addChild(tabSkin2);
    menuTabBarInit({ClientText::get(8657), ClientText::get(8658)}, {tabSkin1, tabSkin2});
    showPage(0);

    selectedMc = part("selected_mc", missing);
    if (selectedMc) selectedMc->setVisible(false);
    // Read once per binding; select() and updataBuyBtn() take their texts from this copy.
    config_ = GameConfigUtild::getActivityConfig();
    enterBtn = part("enter_btn", missing);
    battleBtn = part("battleBtn", missing);
    joinBtn = part("joinBtn", missing);
    messFightJoinBtn_ = part("messFightJoinBtn", missing);
    messFightUnjoinBtn_ = part("messFightUnjoinBtn", missing);
    if (enterBtn) taps_.listen(*enterBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { enter(); });
    if (battleBtn) taps_.listen(*battleBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { buyTap(); });
    if (joinBtn) taps_.listen(*joinBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { joinTap(); });

    allBtnArr.clear();
    for (const Slot& s : slots()) {
        auto icon = part(s.skin, missing);
        ActivityItemPtr item;
        if (icon) {
            item = rt::make<ActivityItem>(icon);
            // The listener holds its button weakly, since a strong pointer inside the button's own
            // listener could keep the button alive.
            std::weak_ptr<ActivityItem> weak = item;
            taps_.listen(*item, rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
                if (auto b = weak.lock()) tap(b);
            });
            // Buttons start hidden and take no grid place; showItem() is the way in this class to
            // reveal one.
            item->setVisible(false);
            (s.tab == 1 ? tabSkin1 : tabSkin2)->addChild(item);
        }
        this->*s.field = item;
        // A missing icon is pushed as null on purpose. Skipping it would move the later buttons
        // forward and break the rule that id is index + 1.
        allBtnArr.push_back(item);
    }
    // Goes through the names first and the buttons second, so the result follows the grid order of
    // the name list rather than that of slots(). Nulls are filtered out here, which is why the
    // loops over tabBtn1 and tabBtn2 need no null checks.
    auto byName = [this](const std::vector<const char*>& names) {
        std::vector<ActivityItemPtr> list;
        for (const char* n : names)
            for (const auto& b : allBtnArr)
                if (b && b->name() == n) list.push_back(b);
        return list;
    };
    tabBtn1 = byName(kTab1);
    tabBtn2 = byName(kTab2);
    if (!missing.empty()) {
        std::string names;
        for (const auto& n : missing) names += (names.empty() ? "" : ", ") + n;
        rt::trace("TopMediator: the hall's skin lacks", std::to_string(missing.size()), "children:", names);
    }
    // At this point the buttons are still hidden, so the pass places nothing unless some are shown
    // before it runs.
    layout();
    for (const auto& extra : {battleBtn, joinBtn, messFightJoinBtn_, messFightUnjoinBtn_})
        if (extra) extra->setVisible(false);
}

// ---- opening and closing

void TopMediator::init() {
    BaseBoardMediator::init();
    // Forgets the tap of the previous opening, so the board starts from the automatic choice in
    // selectionCheck().
    chosenName_.clear();
    for (const rt::AnyNote& refresh : kRefreshes) {
        // The list holds notes without their body type, so the one that needs a bool is recognised
        // by name and sent through its typed constant.
        if (EventConst::SCENE_BLOOD_SHOW_STATE == refresh.name) send(EventConst::SCENE_BLOOD_SHOW_STATE, false);
        else sendWithoutBody(refresh);
    }
    isUpdateIcon = true;
}

void TopMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    tabCheck();
}

void TopMediator::unInit() {
    BaseBoardMediator::unInit();
    // The hook runs after the base class has finished its own closing work.
    if (closed_) closed_();
}

// Shows the second tab only while one of its buttons is visible, and its "tip" mark only while a
// visible one is also expected. An expected but hidden button does not raise the mark. The first
// tab is shown regardless of its buttons.
void TopMediator::tabCheck() {
    if (!menuTabBar) return;
    auto second = menuTabBar->getBar(1);
    if (!second) return;
    const bool any = std::any_of(tabBtn2.begin(), tabBtn2.end(), [](const auto& b) { return b->visible(); });
    const bool expected =
        std::any_of(tabBtn2.begin(), tabBtn2.end(), [](const auto& b) { return b->visible() && b->isExpect; });
    second->setVisible(any);
    if (auto tip = second->getChildByName("tip")) tip->setVisible(expected);
    if (auto first = menuTabBar->getBar(0)) first->setVisible(true);
}

void TopMediator::showPage(int tab) {
    if (tabSkin1) tabSkin1->setVisible(tab == 0);
    // Whatever is not 0 counts as the second page, whereas selectionCheck() treats a negative tab
    // as the first.
    if (tabSkin2) tabSkin2->setVisible(tab != 0);
}

// Compares by address with the bar currently selected. A negative selection means no bar, so it is
// ruled out before getBar() is called.
bool TopMediator::isSelectedTab(const rt::DisplayObject* button) const {
    if (!menuTabBar || !button) return false;
    const int selected = menuTabBar->selectItem();
    return selected >= 0 && menuTabBar->getBar(selected).get() == button;
}

void TopMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // any_cast on a pointer gives null instead of throwing when the event carries something other
    // than an int; the tab bar's own selection is used then, and page 0 without a tab bar.
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    const int tab = index ? *index : (menuTabBar ? menuTabBar->selectItem() : 0);
    showPage(tab);
    // The page is switched first, then a button of the new page is selected, so the frame and
    // texts do not stay with one on the hidden page.
    selectionCheck(tab);
}

// ---- the grid

void TopMediator::layout() {
    // Only registers the pass, so code that needs the final positions must wait for
    // layoutCompleteFun instead of reading them after this call. The key is this, the same one the
    // destructor cancels.
    InvalidRenderTool::registerFunction(this, [this] { doLayout(); });
}

void TopMediator::doLayout() {
    // Each page is numbered from 0 on its own, and hidden buttons use up no number: with the
    // second of three hidden, the third moves to place 1.
    for (const auto* tab : {&tabBtn1, &tabBtn2}) {
        int i = 0;
        for (const auto& b : *tab) {
            if (!b->visible()) continue;
            // Stops a slide or fade begun by showItem(), which would otherwise go on overwriting
            // the position and alpha set below. Restoring alpha to 1 finishes a fade that was cut
            // short.
            rt::Tween::killTweensOf(b);
            const rt::Point p = place(i++);
            b->setPosition(p.x, p.y);
            b->setAlpha(1);
        }
    }
    // Runs after the placing because select() takes the frame's position from the button's.
    selectionCheck(menuTabBar ? menuTabBar->selectItem() : 0);
    // The callback is moved out and the field cleared before the call, so it fires once, and a new
    // callback that it sets itself is not wiped afterwards.
    auto done = std::move(layoutCompleteFun);
    layoutCompleteFun = nullptr;
    if (done) done();
}

// Picks in three steps: the button the player tapped, if it is visible on this page; else the
// first visible expected one; else the first visible one. The automatic picks do not touch
// chosenName_, so a later layout may choose differently. With no visible button the selection and
// texts stay as they were.
void TopMediator::selectionCheck(int tab) {
    const auto& list = tab == 0 || tab < 0 ? tabBtn1 : tabBtn2;
    ActivityItemPtr chosen;
    for (const auto& b : list)
        if (!chosenName_.empty() && b->visible() && b->name() == chosenName_) {
            select(b);  // laid out again: the frame follows it
            return;
        }
    for (const auto& b : list)
        if (b->visible() && b->isExpect) {
            chosen = b;
            break;
        }
    if (!chosen)
        for (const auto& b : list)
            if (b->visible()) {
                chosen = b;
                break;
            }
    if (chosen) select(chosen);
}

// Answers the page list that holds the button, or a shared empty list for a null or unknown one.
// That list is static because the result is a reference and must outlive the call.
const std::vector<ActivityItemPtr>& TopMediator::tabOf(const rt::DisplayObject* button) const {
    for (const auto* tab : {&tabBtn1, &tabBtn2})
        for (const auto& b : *tab)
            if (b.get() == button) return *tab;
    static const std::vector<ActivityItemPtr> none;
    return none;
}

// Reveals a hidden button with an animation while the city is the current scene. Outside the city,
// or for a button already visible, it does nothing, and the button keeps its state.
void TopMediator::showItem(const std::shared_ptr<rt::DisplayObject>& button) {
    if (!button || button->visible()) return;
    auto city = rt::find<CityMediator>();
    if (!city || !city->inScene()) return;
    button->setAlpha(0);
    // Must come before the loop, which numbers visible buttons only; the new one would otherwise
    // get no place and the others would not make room.
    button->setVisible(true);
    // The delay of 0.6 s outlasts the 0.5 s slide below, so the button appears once its neighbours
    // have moved aside.
    auto fadeIn = [button] { rt::Tween::to(button, 0.2, {{"alpha", 1}}, {.delay = 0.6}); };
    int i = 0;
    for (const auto& b : tabOf(button.get())) {
        if (!b->visible()) continue;
        const rt::Point p = place(i++);
        // Only a move within the same row slides. A button pushed from the end of one row to the
        // start of the next has a different y and jumps there, rather than crossing the grid.
        if (b->x() != p.x && b->y() == p.y) {
            rt::Tween::to(b, 0.5, {{"x", p.x}});
            fadeIn();
        } else {
            b->setPosition(p.x, p.y);
            if (b == button) fadeIn();
        }
    }
}

// ---- selection

void TopMediator::setText(const char* field, const std::string& text) const {
    // The cast gives null for an absent child as well as for one that is not a text field, and the
    // text is then dropped silently.
    auto* skin = viewContainer();
    if (auto* f = skin ? dynamic_cast<rt::TextField*>(skin->getChildByName(field).get()) : nullptr)
        f->setHtmlText(text);
}

// Reads back what the panel shows now, or an empty string without a view or such a field.
// descText() and awardText() work the same way.
std::string TopMediator::openTimeText() const {
    auto* f =
        viewContainer() ? dynamic_cast<rt::TextField*>(viewContainer()->getChildByName("openTime_txt").get()) : nullptr;
    return f ? f->text() : "";
}

std::string TopMediator::descText() const {
    auto* f =
        viewContainer() ? dynamic_cast<rt::TextField*>(viewContainer()->getChildByName("des_txt").get()) : nullptr;
    return f ? f->text() : "";
}

std::string TopMediator::awardText() const {
    auto* f =
        viewContainer() ? dynamic_cast<rt::TextField*>(viewContainer()->getChildByName("award_txt").get()) : nullptr;
    return f ? f->text() : "";
}

void TopMediator::select(const ActivityItemPtr& button) {
    if (!button) return;
    if (selectedMc) {
        // The offsets put the frame's corner 6 left of and 7 above the button's: a button at (100,
        // 50) gets it at (94, 43).
        selectedMc->setPosition(button->x() - 6, button->y() - 7);
        selectedMc->setVisible(true);
    }
    selectedName = button->name();
    const int32_t id = configId(button);
    for (const auto& item : config_) {
        if (item.id != id) continue;
        setText("openTime_txt", item.openTime);
        setText("des_txt", item.desc);
        setText("award_txt", item.award);
        break;
    }
    if (enterBtn) {
        // These two can be entered even when their icon does not accept input; enter() then checks
        // the corps and its level and explains a refusal. For the others the enter button follows
        // the icon's mouseChildren.
        const bool always = selectedName == "resourceBattleBtn" || selectedName == "armyFightBtn";
        ButtonTool::setBtnEnadled1(*enterBtn, always || button->mouseChildren());
    }
    // Has to follow the texts above, because for resourceFightBtn it may replace des_txt with a
    // longer version.
    updataBuyBtn();
}

int32_t TopMediator::configId(const ActivityItemPtr& button) const {
    const auto at = std::find(allBtnArr.begin(), allBtnArr.end(), button);
    // The null test matters: a null button would match the first gap left by a missing icon and
    // get that icon's id. 0 stands for no entry, since ids begin at 1.
    return button && at != allBtnArr.end() ? int32_t(at - allBtnArr.begin()) + 1 : 0;
}

int32_t TopMediator::vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    // Counts as level 0 until the player's own general is known, so the purchase and join buttons
    // start from the lowest level.
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

// Hides the extra buttons first, then brings back the one that belongs to the selection. The
// purchase button has two thresholds: with, say, 2 to see it and 4 to use it, level 1 sees
// nothing, level 3 sees it greyed with a tip, and level 4 can buy while purchases are left.
void TopMediator::updataBuyBtn() {
    for (const auto& extra : {battleBtn, joinBtn, messFightJoinBtn_, messFightUnjoinBtn_})
        if (extra) extra->setVisible(false);
    const int32_t vip = vipLevel();
    if (selectedName == "resourceFightBtn" && battleBtn) {
        if (vip < GameConfigUtild::getResourceBattleBuyVisibleVip()) return;
        battleBtn->setVisible(true);
        // Drops the tip of an earlier state, as the branch that enables the button registers none.
        ToolTip::unregister(*battleBtn);
        const int32_t useVip = GameConfigUtild::getResourceBattleBuyUseVip();
        auto battle = rt::find<BattleProxy>();
        const int32_t left = battle ? battle->lastBuyTime() : 0;
        if (vip < useVip) {
            ToolTip::register_(*battleBtn, StringTool::replace(ClientText::get(8982), "{x}", std::to_string(useVip)));
            ButtonTool::setBtnEnadled(*battleBtn, false);
        } else if (left > 0) {
            // The activity's own description (not the text shown now, which
            // may already carry the offer) with the offer behind it.
            std::string desc;
            for (const auto& item : config_)
                if (item.id == configId(resourceFightBtn)) desc = item.desc;
            // battle cannot be null here, because without the proxy left is 0 and this branch is
            // not taken.
            const std::string offer = StringTool::replace(
                StringTool::replace(StringTool::replace(ClientText::get(8986), "{x}", std::to_string(battle->buyCost)),
                                    "{y}", std::to_string(battle->buyAward)),
                "{z}", std::to_string(left));
            setText("des_txt", desc + "    " + offer);
            ButtonTool::setBtnEnadled(*battleBtn, true);
        } else {
            ToolTip::register_(*battleBtn, ClientText::get(8983));
            ButtonTool::setBtnEnadled(*battleBtn, false);
        }
    } else if (selectedName == "worldBossBtn" && joinBtn) {
        joinBtn->setVisible(true);
        const int32_t autoVip = GameConfigUtild::getWorldBossAutoJoinVip();
        if (vip >= autoVip) {
            ToolTip::unregister(*joinBtn);
            ButtonTool::setBtnEnadled(*joinBtn, true);
        } else {
            ToolTip::register_(*joinBtn, StringTool::replace(ClientText::get(11019), "{x}", std::to_string(autoVip)));
            ButtonTool::setBtnEnadled(*joinBtn, false);
        }
    }
}

// ---- taps

void TopMediator::tap(const ActivityItemPtr& button) {
    // These two open at once and leave the selection alone. Other buttons are only selected, and
    // the enter button opens them.
    if (button == pubBtn) send(PacketConst::PUB_OPEN_PANEL_S);
    else if (button == exchangeExploitBtn) send(EventConst::SHOW_UI, &GameConst::EXCHANGE_EXPLOIT_BOARD_CONST);
    else {
        select(button);
        // Recorded only for real taps, so selectionCheck() can tell the player's choice from its
        // own.
        if (button) chosenName_ = button->name();
    }
}

// Passes when the player's maxNote lies beyond the configured gate. The comparison is strict: with
// a gate of 5, a maxNote of 5 is refused and 6 passes. A refusal posts a system message naming the
// gate; without the proxy, maxNote counts as 1.
bool TopMediator::gateCheck(const char* key) {
    const int32_t gate = NumberText::toInt(GameConfigUtild::getValue("activityOpenTip", key).value_or(""));
    auto gates = rt::find<MapGateProxy>();
    const int32_t furthest = gates ? gates->maxNote : 1;
    if (furthest > gate) return true;
    const std::string name = gate > 0 ? FieldXmlUtild::getNoteNameById(uint32_t(gate)) : "";
    send(EventConst::SYSTEM_MESSAGE_ADD, boardkit::text(23000, name));
    return false;
}

// Passes when the player's corps is known and at least at the given level, so equality is enough.
// Each refusal posts its own message: a fixed one without a corps, and the caller's, filled with
// the required level, when the level is too low.
bool TopMediator::corpsCheck(int32_t level, uint32_t message) {
    auto corps = rt::find<CorpsInfoProxy>();
    if (!corps || !corps->vo) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(4620));
        return false;
    }
    if (corps->vo->level < level) {
        send(EventConst::SYSTEM_MESSAGE_ADD, boardkit::text(message, level));
        return false;
    }
    return true;
}

// Opens whatever selectedName stands for, by board or by request to the server. An empty or
// unlisted name does nothing, so a new activity needs a branch here as well as a row in slots()
// and a place in a tab list.
void TopMediator::enter() {
    const std::string& s = selectedName;
    const double height = GameConst::STAGE_HEIGHT;
    auto withEvent = [](const std::string& event) { return [event](UIConstWrapper& w) { w.event = event; }; };
    if (s == "asstaskBtn") {
        open({&GameConst::ASSTASK_CONST});
    } else if (s == "junkBtn") {
        open({&GameConst::JUNK_CONST, withEvent(PacketConst::JUNK_INIT_S.name)});
    } else if (s == "resourceFightBtn") {
        // gateCheck() comes first because it tells the player why entry is refused; a button that
        // is absent or not open ends the call without a message.
        if (!gateCheck("battlefield") || !resourceFightBtn || !resourceFightBtn->isOpen) return;
        open({&GameConst::BATTLEFIELDM_CONST, [height](UIConstWrapper& w) {
                  w.event = PacketConst::BATTLEFIELD_LIST_GET_ALL_S.name;
                  // Centres the board vertically on whole pixels: at a stage height of 600, 165 /
                  // 2 is cut to 82.
                  w.y = double(int(height - 435) / 2);
              }});
    } else if (s == "challengeBtn") {
        open({&GameConst::CHALLENGE_MAIN_BOARD_CONST, [](UIConstWrapper& w) { w.autoRemove = false; }});
    } else if (s == "killActionBtn") {
        send(PacketConst::KILL_ACTION_COPY_LIST_S);
    } else if (s == "luckyWheelBtn") {
        send(PacketConst::PUB_OPEN_PANEL_S);
    } else if (s == "copyBtn") {
        open({&GameConst::COPY_CONST, [height](UIConstWrapper& w) { w.y = double(int(height - 461) / 2); }});
    } else if (s == "exchangeExploitBtn") {
        open({&GameConst::EXCHANGE_EXPLOIT_BOARD_CONST});
    } else if (s == "worldBossBtn") {
        if (!gateCheck("worldboss") || !worldBossBtn || !worldBossBtn->isOpen) return;
        // Captures nothing, so it can be stored in the alert and run after this call has returned.
        auto go = [] {
            open({&GameConst::WORLD_BOSS_CONST,
                  [](UIConstWrapper& w) { w.event = PacketConst::ENTER_WORLDBOSS_FB_S.name; }});
        };
        auto boss = rt::find<FBWorldBossProxy>();
        // Entry is immediate when auto-fight is on or the proxy is absent; otherwise the player
        // has to confirm first, and declining sends nothing.
        if (!boss || boss->worldBossAutoFight()) {
            go();
        } else {
            AlertOptions alert;
            alert.desc = InfoMobileXmlUtild::getClientInfo(401);
            alert.hasNoBtn = true;
            alert.yesFun = go;
            send(EventConst::SHOW_ALERT, alert);
        }
    } else if (s == "jackalBtn") {
        send(PacketConst::FORTRESS_OPENL_PANEL_S);
    } else if (s == "resourceBattleBtn") {
        if (!corpsCheck(GameConfigUtild::resourceBattleNeedCropsLevel(), 23001)) return;
        open({&GameConst::RESOURCE_BATTLE_SIGNUP_CONST, withEvent(PacketConst::RESOURCEWAR_INIT_S.name)});
    } else if (s == "lifeIslandBtn") {
        open({&GameConst::LIFE_ISLAND_MAP_CONST, [](UIConstWrapper& w) {
                  w.autoRemove = false;
                  w.x = 0;
                  w.y = 0;
              }});
    } else if (s == "messFightBtn") {
        if (!gateCheck("messfight") || !messFightBtn || !messFightBtn->isOpen) return;
        open({&GameConst::MESS_FIGHT_SEARCH_BOARD_CONST});
    } else if (s == "armyJunkBtn") {
        if (!corpsCheck(GameConfigUtild::junk2NeedCropsLevel(), 23002)) return;
        send(PacketConst::CORPSGATHER_JOIN_S);
    } else if (s == "armyFightBtn") {
        if (!corpsCheck(GameConfigUtild::cropsBattleNeedCropsLevel(), 23003)) return;
        open({&GameConst::CORPS_FIGHT_LIST_CONST, withEvent(PacketConst::CORPS_BATTLE_VS_MAP_S.name)});
        // Both requests follow the opening of the board, in addition to the event the board itself
        // is given.
        send(PacketConst::CORPS_BATTLE_SIGNED_LIST_S);
        send(PacketConst::CORPS_BATTLE_PEROID_S);
    } else if (s == "barbecueBtn") {
        send(EventConst::SHOW_UI, [] {
            UIConstWrapper w(&GameConst::ZIPPO_CONST, EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 2);
            w.autoRemove = true;
            return w;
        }());
    } else if (s == "miningBtn") {
        send(EventConst::SHOW_UI, [] {
            UIConstWrapper w(&GameConst::GRENADE_CONST, EventConst::GRENADE_TABBAR_SELECTEDINDEX, 3);
            w.autoRemove = true;
            return w;
        }());
    }
}

void TopMediator::buyTap() {
    // A greyed button still delivers its click, so the state set by updataBuyBtn() has to be
    // checked again here; joinTap() does the same.
    if (!battleBtn || grey(*battleBtn)) return;
    if (auto battle = rt::find<BattleProxy>()) battle->buyExemption();
}

void TopMediator::joinTap() {
    if (!joinBtn || grey(*joinBtn)) return;
    send(EventConst::SHOW_UI, &GameConst::WORLD_BOSS_AUTO_FIGHT_BOARD_CONST);
}

// ---- countdowns

void TopMediator::countdown(const ActivityItemPtr& button, int32_t seconds, bool show) const {
    // The button is null when the skin lacks its icon, and the time note is then ignored.
    if (!button) return;
    if (!show) {
        button->showTime(false);
        return;
    }
    button->showTime(true, StringTool::replace(ClientText::get(8234), "{p0}", TimeTool::getTimeStr7(seconds)));
}

std::vector<std::string> TopMediator::listNotificationInterests() const {
    return {EventConst::UPDATE_RES_BATTLE_NEXT_TIME, EventConst::UPDATE_CORPS_BATTLE_TIME};
}

void TopMediator::handleNotification(const rt::Notification& note) {
    if (!bound_) return;
    if (const int32_t* next = note.body(EventConst::UPDATE_RES_BATTLE_NEXT_TIME)) {
        // A value of 0 takes the countdown away instead of showing a zero time.
        countdown(resourceBattleBtn, *next, *next != 0);
    } else if (const int32_t* left = note.body(EventConst::UPDATE_CORPS_BATTLE_TIME)) {
        auto battle = rt::find<CorpsBattleProxy>();
        // The remaining time is shown only in state 2 and outside turn 1. In other cases, or
        // without the proxy, a positive time still hides the countdown.
        const bool running = battle && battle->state == 2 && battle->currentTurn != 1;
        countdown(armyFightBtn, *left, running && *left > 0);
    }
}

GAME_MEDIATOR(TopMediator)

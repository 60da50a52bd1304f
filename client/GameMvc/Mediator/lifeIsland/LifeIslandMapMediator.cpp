/*
 * Runs the island map board: it builds a LifeIslandComponent for each island record that has a
 * clip, redraws them on request and fills the count and reward panels. initBoardUI creates the
 * views and engages the optional islands, which marks the board as built; the update methods
 * return early before that. updataAwardInfo chooses between the two info panels and starts
 * countdownStep, which repeats through countdown_ until a reward waits, the island is lost or the
 * board closes. Island records, entry counts and rewards live in the proxies and are looked up
 * afresh on each call.
 */
#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void writeHtml(const std::shared_ptr<rt::DisplayObject>& part, const std::string& html) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(part)) field->setHtmlText(html);
}

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }

std::shared_ptr<LifeIslandMapProxy> islandProxy() { return rt::find<LifeIslandMapProxy>(); }

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

// The first island the player holds, if any.
IslandVoPtr ownIsland() {
    auto proxy = islandProxy();
    auto me = self();
    if (!proxy || !me) return nullptr;
    // Ownership is decided by comparing names; an island without an occupant is passed over before
    // its name would be read.
    for (const auto& island : proxy->islands)
        if (island->player && coreOf(*island->player).name == coreOf(*me).name) return island;
    return nullptr;
}

// Whole seconds, rounded down: 59,999 ms counts as 59. awardGetTime has to be on this same clock
// for the subtraction in countdownStep to make sense.
int64_t clockSeconds() { return rt::getTimer() / 1000; }

}  // namespace

LifeIslandMapMediator::LifeIslandMapMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::FullScreen);
}

std::vector<std::string> LifeIslandMapMediator::listNotificationInterests() const {
    return {EventConst::SELF_CREATE_ID_UPDATE};
}

void LifeIslandMapMediator::handleNotification(const rt::Notification& note) {
    const GeneralVOPtr* body = note.body(EventConst::SELF_CREATE_ID_UPDATE);
    if (!body || !*body) return;
    const GeneralVO& look = **body;
    auto proxy = islandProxy();
    if (!proxy) return;
    // The player's figure on the first occupiable island the player holds
    // takes the general's new look; the records change even while the
    // board is closed.
    for (const auto& island : proxy->islands) {
        if (island->id <= LifeIslandMapProxy::LAST_CHAIN_ID || !island->player ||
            coreOf(*island->player).name != coreOf(look).name)
            continue;
        // The change goes into the proxy's record rather than the view, so it is kept even when no
        // view exists yet and shows once one is built.
        coreOf(*island->player).xmlId = coreOf(look).xmlId;
        lookOf(*island->player).copyLook(lookOf(look));
        if (auto* view = getIslandCompById(island->id)) view->setData(island);
        break;
    }
}

void LifeIslandMapMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const rt::DisplayObject* skin = viewComponent().get();
    daySuffix_ = bold(ClientText::get(TEXT_DAY_SUFFIX));
    setTitle(bold(ClientText::get(TEXT_TITLE)));
    setHelpID(int(TEXT_HELP));
    info1 = rt::skinPart(skin, "info1", NAME);
    info2 = rt::skinPart(skin, "info2", NAME);
    if (info2) {
        writeHtml(rt::skinPart(info2.get(), "awardLabel", NAME), ClientText::get(TEXT_AWARD));
        writeHtml(rt::skinPart(info2.get(), "timeLabel", NAME), ClientText::get(TEXT_TIME));
        timeText = rt::skinPart(info2.get(), "timeText", NAME);
        if (auto* field = dynamic_cast<rt::InteractiveObject*>(timeText.get())) field->setMouseEnabled(false);
        if (auto awardMc = rt::skinPart(info2.get(), "awardMc", NAME))
            awardText = rt::skinPart(awardMc.get(), "awardText", NAME);
        getBtn = rt::skinPart(info2.get(), "getBtn", NAME);
        if (getBtn) ButtonTool::addLabel(*getBtn, ClientText::get(TEXT_GET));
        // Hidden until countdownStep finds a waiting reward.
        showGetBtn(false);
    }
    auto proxy = islandProxy();
    // Engaging the optional marks the board as built, even when the proxy is missing and the list
    // stays empty.
    islands.emplace();
    if (proxy) {
        proxy->initIsland();
        for (size_t i = 0; i < proxy->islands.size(); ++i) {
            // A missing clip is skipped, so a view's position in islands can differ from its index
            // in the table; getIslandCompById searches by id for that reason.
            auto clip = rt::skinPart(skin, "island" + std::to_string(i), NAME);
            if (!clip) continue;
            auto view = std::make_unique<LifeIslandComponent>(clip);
            // The data must come first: setPointMcState returns at once without a record and would
            // leave the island without marker or taps.
            view->setData(proxy->islands[i]);
            view->setPointMcState(proxy->deductNeed);
            islands->push_back(std::move(view));
        }
    }
    // The skin may hold more island clips than the table has islands.
    for (size_t i = islands->size();; ++i) {
        // The walk ends at the first number without a clip, so surplus clips have to be numbered
        // without gaps. With 15 views and clips up to island17, it hides 15, 16 and 17 and stops
        // at 18.
        auto extra = board->getChildByName("island" + std::to_string(i));
        if (!extra) break;
        extra->setVisible(false);
    }
    // The tutorial points at the first island.
    expose("firstCell", [this]() -> rt::Exposable* { return firstCell().get(); });
    updataCountText();
}

// Runs on showing, which is what restarts a countdown that unInit stopped.
void LifeIslandMapMediator::initAfterShow() { updataAwardInfo(); }

void LifeIslandMapMediator::unInit() {
    countdown_.stop();
    // Any value of 0 or less lets countdownStep start a new timer. Stopping the timer but keeping
    // its old id would leave the time frozen at the next showing.
    timerId = -1;
}

void LifeIslandMapMediator::updataIslandState() {
    auto proxy = islandProxy();
    if (!islands || !proxy) return;
    for (const auto& view : *islands) {
        view->updataDisplay();
        // setPointMcState follows each redraw because either the island's state or deductNeed may
        // have changed, and both decide which islands react.
        view->setPointMcState(proxy->deductNeed);
    }
}

std::string LifeIslandMapMediator::countText() {
    auto proxy = islandProxy();
    if (!proxy) return "";
    auto me = self();
    const int32_t vip = me ? coreOf(*me).vipLevel : 0;
    auto fill = [](uint32_t text, const std::string& x) {
        return bold(StringTool::replace(ClientText::get(text), "{x}", x));
    };
    // Free entries take precedence over VIP entries. The hint about a higher level is considered
    // only when both are used up and the player's level has reached lifeIslandCountVisible.
    if (proxy->remainTimes > 0) return fill(TEXT_FREE_LEFT, std::to_string(proxy->remainTimes));
    const std::string vipLeft = fill(TEXT_VIP_LEFT, std::to_string(proxy->vipTimes));
    if (proxy->vipTimes > 0 || vip < GameConfigUtild::lifeIslandCountVisible()) return vipLeft;
    const int32_t base = GameConfigUtild::getLifeIslandCount(vip);
    // Finds the lowest higher level that grants more than the current one. If level 3 and 4 grant
    // 2 entries and level 5 grants 4, a level 3 player sees 5 and 2. At TOP_VIP the loop does not
    // run and the plain VIP text is returned.
    for (int32_t k = vip + 1; k <= TOP_VIP; ++k) {
        const int32_t more = GameConfigUtild::getLifeIslandCount(k) - base;
        if (more > 0)
            return bold(
                StringTool::replace(StringTool::replace(ClientText::get(TEXT_MORE_AT_VIP), "{x}", std::to_string(k)),
                                    "{y}", std::to_string(more)));
    }
    return vipLeft;
}

void LifeIslandMapMediator::updataCountText() {
    if (!islands) return;
    const std::string text = countText();
    // Both panels get the text, so switching between them in updataAwardInfo needs no refresh of
    // the count.
    for (const auto& panel : {info1, info2})
        if (panel) writeHtml(rt::skinPart(panel.get(), "countText", NAME), text);
}

void LifeIslandMapMediator::updataAwardInfo() {
    if (!islands) return;
    auto awards = rt::find<OnlineAwardProxy>();
    const IslandVoPtr own =
        awards && awards->nextAwardTimes && !awards->nextAwardTimes->empty() ? ownIsland() : nullptr;
    // own is set only when the list of countdowns exists and is not empty, which front() relies
    // on. A holder without a countdown therefore sees info1.
    if (own) {
        awardGetTime = awards->nextAwardTimes->front();
        const std::string exploit = std::to_string(own->exploit);
        writeHtml(awardText, bold(exploit));
        if (awardText) {
            ToolTip::unregister(*awardText);
            ToolTip::register_(*awardText, ClientText::get(TEXT_EXPLOIT) + ":" + exploit);
        }
        // Called directly so the time shows at once instead of after the first tick.
        countdownStep();
        showPart(info1, false);
        showPart(info2, true);
        return;
    }
    countdown_.stop();
    timerId = 0;
    showPart(info1, true);
    showPart(info2, false);
}

// Serves as both the first draw and the timer's tick. A waiting reward ends the countdown and
// swaps the time for the claim button. Otherwise the remaining time is written, and a timer starts
// only if none is running, so repeated updataAwardInfo calls do not stack timers.
void LifeIslandMapMediator::countdownStep() {
    auto awards = rt::find<OnlineAwardProxy>();
    if (awards && awards->getVO(AWARD_TYPE)) {
        countdown_.stop();
        timerId = 0;
        writeHtml(timeText, "");
        showGetBtn(true);
        return;
    }
    // Once the moment has passed but the reward is not yet listed, the difference is negative; the
    // clamp holds it at 0 while the ticks go on. The upper bound keeps the cast to int32_t in
    // range.
    const auto left = int32_t(std::clamp<int64_t>(awardGetTime - clockSeconds(), 0, INT32_MAX));
    // The day suffix appears from 86400 seconds on: 90000 gets it, 86399 does not.
    writeHtml(timeText, bold(StringTool::escapeHtml(TimeTool::getTimeStr4(left))) + (left >= DAY ? daySuffix_ : ""));
    if (timerId <= 0) {
        showGetBtn(false);
        timerId = int64_t(countdown_.every(TICK_MS, [this] { countdownStep(); }));
    }
}

void LifeIslandMapMediator::showGetBtn(bool on) {
    // Cleared before listening again, so at most one claim handler is attached and a tap claims
    // once.
    getClick_.clear();
    showPart(getBtn, on);
    if (on && getBtn)
        getClick_.listen(*getBtn, rt::MouseEvent::CLICK, [](rt::Event&) {
            if (auto awards = rt::find<OnlineAwardProxy>()) awards->getAward(AWARD_TYPE);
        });
}

LifeIslandComponent* LifeIslandMapMediator::getIslandCompById(int32_t id) const {
    if (!islands) return nullptr;
    for (const auto& view : *islands)
        if (view->data() && view->data()->id == id) return view.get();
    return nullptr;
}

std::shared_ptr<rt::DisplayObject> LifeIslandMapMediator::firstCell() const {
    // Null before the first build or when no island got a view.
    return islands && !islands->empty() ? islands->front()->skin : nullptr;
}

GAME_MEDIATOR(LifeIslandMapMediator)

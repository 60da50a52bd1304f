/*
 * Lays a row of cards on a seven-place ring and turns it one place at a time. The offset r_ is the
 * single source for where a card stands: placeAll applies it at once, while step changes it by one
 * and tweens the cards to their new places. A tap sets target_ and starts step; stepDone repeats
 * it until r_ equals target_, then lets taps through again. cards_ stays in row order throughout,
 * and depth is set separately by sortDepth.
 */
#include "GameMvc/Mediator/wonderfulActivity/CharacterActiveMediator.h"

#include <algorithm>
#include <optional>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityLinks.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/tween/Tween.h"
#include "view/wonderfulActivity/CharacterActiveCell.h"
#include "xmlUtils/CharacterActiveXmlUtild.h"

namespace {

enum Event : int32_t { BATTLEFIELD = 1, RESOURCE_BATTLE, FREE_FOR_ALL, CORPS_GATHERING, CORPS_BATTLE };

// Empty until the sign-in store holds a server date. init then falls back to Sunday for the
// position, while updataCardState passes the empty value on to the cards.
std::optional<int32_t> todayWeekday() {
    auto sign = rt::find<SignInRegisterProxy>();
    if (!sign || !sign->today) return std::nullopt;
    return sign->today->weekday();
}

// Solves (r + day) mod 7 = 0, the front place. Wednesday, 3, gives 4, and Sunday gives 7 rather
// than 0, which keeps the offset within 1 to 7 as step expects.
int32_t offsetFor(int32_t day) { return CharacterActiveMediator::PLACES - day; }

}  // namespace

// Places 1 to 3 recede to the right and 4 to 6 come back on the left. The y falls with distance
// from the front, and sortDepth relies on that to stack the cards.
const std::array<CharacterActiveMediator::Place, CharacterActiveMediator::PLACES>& CharacterActiveMediator::places() {
    static const std::array<Place, PLACES> table = {{{0, 0, 1},
                                                     {87.5, -1, 0.85},
                                                     {159.5, -2, 0.7},
                                                     {216, -3, 0.55},
                                                     {-216, -3, 0.55},
                                                     {-159.5, -2, 0.7},
                                                     {-87.5, -1, 0.85}}};
    return table;
}

CharacterActiveMediator::CharacterActiveMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(name, std::move(view)) {}

// The tween callbacks and the settle timer capture this, so they are stopped before the members
// go.
CharacterActiveMediator::~CharacterActiveMediator() { stopTurn(); }

void CharacterActiveMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewSkin().get());
    // An existing ring means the cards and their listeners are already built; a second init must
    // not add another set.
    if (!page || ring_) return;
    ring_ = rt::make<rt::Sprite>();
    ring_->setName("ring");
    page->addChild(ring_);
    auto rows = CharacterActiveXmlUtild::getAllCharacterActive();
    if (rows.size() != size_t(PLACES)) {
        rt::trace(NAME, ": the weekly table holds", rows.size(), "rows, not 7; the first 7 stand on their weekdays");
        if (rows.size() > size_t(PLACES)) rows.resize(size_t(PLACES));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        auto card = rt::make<CharacterActiveCell>();
        card->setName("card" + std::to_string(i));
        card->setData(rows[i]);
        ring_->addChild(card);
        listeners_.listen(*card, rt::MouseEvent::CLICK, [this, i](rt::Event&) { tapCard(i); });
        cards_.push_back(card);
    }
    const int32_t day = todayWeekday().value_or(0);
    r_ = target_ = offsetFor(day);
    placeAll();
    // With a short table today's card may not exist, and -1 then lets a tap on any card turn the
    // ring.
    selected_ = day < int32_t(cards_.size()) ? day : -1;
    updataCardState();
    sortDepth();
}

void CharacterActiveMediator::updataCardState() {
    const auto today = todayWeekday();
    for (const auto& card : cards_) card->updataState(today);
}

void CharacterActiveMediator::setCardToDay(int32_t day) {
    if (day < 0 || day >= PLACES) {
        rt::trace(NAME, ": no weekday", day, "; the ring stays");
        return;
    }
    stopTurn();
    r_ = target_ = offsetFor(day);
    placeAll();
    selected_ = day < int32_t(cards_.size()) ? day : -1;
    sortDepth();
}

void CharacterActiveMediator::placeAll() {
    for (size_t i = 0; i < cards_.size(); ++i) {
        const Place& p = places()[size_t(placeOf(i))];
        cards_[i]->setPosition(p.x, p.y);
        cards_[i]->setScale(p.scale);
    }
}

void CharacterActiveMediator::tapCard(size_t row) {
    if (turning_ || row >= cards_.size()) return;
    if (int(row) == selected_) {
        if (const auto& card = cards_[row]->data()) openEvent(card->type);
        return;
    }
    // The row is selected before the ring moves; further taps are refused until stepDone clears
    // turning_.
    selected_ = int(row);
    target_ = offsetFor(int32_t(row));
    turning_ = true;
    step();
}

void CharacterActiveMediator::step() {
    if (r_ == target_) return;
    // Forward distance on the ring; 7 is added because % keeps the sign of a negative difference.
    // From 7 to 2 it is 2, so r_ goes 1, 2. From 7 to 5 it is 5, more than 3, so r_ goes back 6,
    // 5.
    const int32_t k = ((target_ - r_) % PLACES + PLACES) % PLACES;
    if (k <= 3) r_ = r_ % PLACES + 1;
    else r_ = r_ == 1 ? PLACES : r_ - 1;
    const size_t last = cards_.size() - 1;
    for (size_t i = 0; i < cards_.size(); ++i) {
        const Place& p = places()[size_t(placeOf(i))];
        rt::TweenOptions options{.ease = rt::ease::linear};
        // One card carries the callbacks for the whole step. On every card, stepDone would run
        // once per card and advance the ring several times.
        if (i == last) {
            options.onUpdate = [this] { sortDepth(); };
            options.onComplete = [this] { stepDone(); };
        }
        rt::Tween::to(cards_[i], TURN_SECONDS, {{"x", p.x}, {"y", p.y}, {"scaleX", p.scale}, {"scaleY", p.scale}},
                      std::move(options));
    }
}

void CharacterActiveMediator::stepDone() {
    if (r_ != target_) {
        step();
        return;
    }
    turning_ = false;
    settle_.after(SETTLE_MS, [this] { sortDepth(); });
}

void CharacterActiveMediator::stopTurn() {
    for (const auto& card : cards_) rt::Tween::killTweensOf(card);
    settle_.stop();
    turning_ = false;
}

void CharacterActiveMediator::sortDepth() {
    if (!ring_) return;
    // Sorts a copy, since placeOf and selected_ depend on cards_ staying in row order. The sort is
    // stable, so the left and right cards of equal y keep their order from one update to the next.
    auto order = cards_;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    for (size_t i = 0; i < order.size(); ++i) ring_->setChildIndex(order[i].get(), int(i));
}

// Battlefield and free-for-all are checked against their open rows here; the other types send
// their requests without a check.
void CharacterActiveMediator::openEvent(int32_t type) {
    auto& notes = rt::Facade::getInstance();
    switch (type) {
    case BATTLEFIELD:
        if (TaskGuideProxy::rowOpen(GameConst::OPEN_LV_BATTLE_FIELD)) activity_links::openBattlefield();
        else activity_links::notice(TEXT_CLOSED);
        return;
    case RESOURCE_BATTLE:
        notes.send(EventConst::SHOW_UI,
                   UIConstWrapper(&GameConst::RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S));
        return;
    case FREE_FOR_ALL:
        if (TaskGuideProxy::rowOpen(GameConst::OPEN_LV_MESSFIGHT)) activity_links::openFreeForAll();
        else activity_links::notice(TEXT_CLOSED);
        return;
    case CORPS_GATHERING: notes.send(PacketConst::CORPSGATHER_JOIN_S); return;
    case CORPS_BATTLE:
        notes.send(EventConst::SHOW_UI,
                   UIConstWrapper(&GameConst::CORPS_FIGHT_LIST_CONST, PacketConst::CORPS_BATTLE_VS_MAP_S));
        notes.send(PacketConst::CORPS_BATTLE_SIGNED_LIST_S);
        notes.send(PacketConst::CORPS_BATTLE_PEROID_S);
        return;
    default: return;
    }
}

GAME_MEDIATOR(CharacterActiveMediator)

/*
 * Shows the card album and keeps the state its cards share. The deck tabs set deck_ and the suit
 * strip sets suitTab_; both paths end in suitSelectedChangeHandler, which rebuilds the row list
 * from CollectionPokerProxy. Taps in the rows come up to the board as events and go back to the
 * same proxy, so the mediator changes no card itself. The king flags, the shared card pictures and
 * the fly-in are static and work without an open album. initAssets has to succeed before card
 * tiles are made, which is why both the board and the fly-in call it first.
 */
#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"

#include <algorithm>
#include <any>
#include <utility>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/ItemVo.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ClientTextSeam.h"
#include "view/Poker/CollectionPoker.h"
#include "view/Poker/CollectionPokerListCell.h"
#include "view/Tab/TabBar.h"
#include "view/layout/VList.h"

namespace {

// Null for a null object and for one that is not a MovieClip, so callers test the result once
// instead of checking the part and its type apart.
std::shared_ptr<rt::MovieClip> clipOf(const std::shared_ptr<rt::DisplayObject>& object) {
    return std::dynamic_pointer_cast<rt::MovieClip>(object);
}

// A null parent gives a null child, so lookups in allMC or allRewardBoard need no check of their
// own, even before the board is built.
std::shared_ptr<rt::DisplayObject> child(const std::shared_ptr<rt::DisplayObject>& parent, const std::string& name) {
    return parent ? rt::skinPart(parent.get(), name, CollectionPokerMediator::NAME) : nullptr;
}

}  // namespace

CollectionPokerMediator::CollectionPokerMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

CollectionPokerMediator::~CollectionPokerMediator() = default;

// Lists the two notifications that handleNotification has a branch for; a new branch there needs
// its name here too.
std::vector<std::string> CollectionPokerMediator::listNotificationInterests() const {
    return {EventConst::POKER_TABBAR_SELECTEDINDEX, EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE};
}

void CollectionPokerMediator::handleNotification(const rt::Notification& note) {
    if (const int32_t* index = note.body(EventConst::POKER_TABBAR_SELECTEDINDEX)) {
        // Only the two decks, 0 and 1, can be chosen this way; another index, or a request before
        // the tab bar exists, is dropped.
        if (menuTabBar && (*index == 0 || *index == 1)) menuTabBar->selectItemByIndex(*index);
    } else if (const auto* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        if (!change->item) return;
        const int32_t id = change->item->id;
        // Changes of other items end here, so ordinary bag traffic does not rebuild the card list.
        if (id != CollectionPokerVO::BIG_KING_ID && id != CollectionPokerVO::SMALL_KING_ID) return;
        setKingFlags();
        // The flags are refreshed in any case, but rows are rebuilt only when there is a component
        // to show them in.
        if (hasComponent()) suitSelectedChangeHandler();
    }
}

void CollectionPokerMediator::setKingFlags() {
    auto bag = rt::find<BackpackProxy>();
    // A king id of 0 counts as not owned, and so does every king while no BackpackProxy is found.
    auto has = [&](int32_t id) { return bag && id != 0 && bag->getItemCountById(id) > 0; };
    CollectionPokerVO::HAS_BIG_KING = has(CollectionPokerVO::BIG_KING_ID);
    CollectionPokerVO::HAS_SMALL_KING = has(CollectionPokerVO::SMALL_KING_ID);
}

void CollectionPokerMediator::initAssets() {
    // Leaving early while the library is absent does not set assetsReady, so a later call tries
    // again; once the flag is set, further calls cost nothing.
    if (CollectionPoker::assetsReady || !rt::skinLibrary(LIBRARY)) return;
    CollectionPoker::peoplePokerSheet = rt::getSkinClass(LIBRARY, "peopleSource").picture();
    CollectionPoker::scenePokerSheet = rt::getSkinClass(LIBRARY, "sceneSource").picture();
    CollectionPoker::usedBigKingClass = rt::getSkinClass(LIBRARY, "usedBigKingSkin");
    CollectionPoker::usedSmallKingClass = rt::getSkinClass(LIBRARY, "usedSmallKingSkin");
    CollectionPoker::suitSkinClass = rt::getSkinClass(LIBRARY, "suitSkin");
    CollectionPoker::labedBgClass = rt::getSkinClass(LIBRARY, "labedBg");
    CollectionPoker::doubleLogoClass = rt::getSkinClass(LIBRARY, "doubleSkin");
    CollectionPoker::assetsReady = true;
}

// Takes a tile from the pool, centres it on the stage and hands it to the HUD's tween as a
// TweenDisplayBody. The tile goes back to the pool only when the flight completes.
void CollectionPokerMediator::flyIn(const CollectionPokerVO& card, bool completed) {
    if (!rt::skinLibrary(LIBRARY)) return;
    initAssets();
    // The count is raised on a copy, so the caller's card keeps its own: a card at 1 of 3 flies as
    // 3 of 3 while the album still holds 1.
    auto copy = std::make_shared<CollectionPokerVO>(card);
    copy->currentNum = copy->maxNum;
    auto view = CollectionPoker::pool().getObject();
    view->setData(copy);
    const double stageW = GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : GameConst::BASE_STAGE_WIDTH;
    // A stage size still at 0 falls back to the base width and a height of 480; otherwise the tile
    // would be centred around the stage's corner.
    const double stageH = GameConst::STAGE_HEIGHT ? double(GameConst::STAGE_HEIGHT) : 480;
    view->setX((stageW - CollectionPoker::TILE_W) / 2);
    view->setY((stageH - CollectionPoker::TILE_H) / 2);
    std::shared_ptr<rt::MovieClip> effect;
    if (completed) {
        effect = clipOf(rt::createSkin(LIBRARY, "cardEffect"));
        if (effect) {
            // The effect lies over the tile and must not take the mouse.
            effect->setMouseEnabled(false);
            view->addChild(effect);
        }
    }
    auto hud = rt::find<MainUIMediator>();
    const rt::Point to = hud ? hud->getCardBtnCenter() : rt::Point{};
    TweenDisplayBody body;
    body.target = view;
    body.sDelay = 1;
    body.scaleX = body.scaleY = 0.1;
    body.x = to.x;
    body.y = to.y;
    body.alpha = 0.2;
    // The callback holds the tile and its effect by shared pointer, so both live until the flight
    // ends. The effect comes off before recycle(), or the pooled tile would carry it into its next
    // use.
    body.onComplete = [view, effect] {
        if (effect) {
            effect->stop();
            view->removeChild(effect);
        }
        view->recycle();
    };
    rt::Facade::getInstance().send(EventConst::TWEEN_DISPLAY_OBJECTT, std::move(body));
}

// Calls BaseUIMediator::init directly and so passes over BaseBoardMediator::init; unInit skips the
// same level, and the two must stay a pair.
void CollectionPokerMediator::init() {
    // A full-screen board, listed as open, but the scene goes on and task
    // tracing keeps its target.
    BaseUIMediator::init();
    auto& open = openMediatorArray();
    // Added only when absent, so repeated calls leave a single entry.
    if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
}

void CollectionPokerMediator::unInit() {
    BaseUIMediator::unInit();
    auto& open = openMediatorArray();
    // Erases every entry equal to this mediator; if there is none, the list stays as it is.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void CollectionPokerMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    // Looks up parts on the board under the mediator's name.
    auto part = [&](const char* name) { return rt::skinPart(board, name, NAME); };
    setTitle(ClientText::get(TEXT_TITLE));
    guideMc = part("guideMc");
    allMC = part("allMC");
    allRewardBoard = part("allRewardBoard");
    if (allMC) allMC->setVisible(false);
    if (allRewardBoard) allRewardBoard->setVisible(false);

    if (auto strip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("tabBar2"))) {
        std::vector<TabBar::Tab> tabs;
        for (int i = 0; i < SUIT_TABS; ++i)
            if (auto tab = clipOf(child(strip, "tab" + std::to_string(i)))) tabs.push_back(tab);
        for (auto& tab : tabs) strip->removeChild(tab);
        suitTabBar = rt::make<TabBar>();
        strip->addChild(suitTabBar);
        suitTabBar->initByBtuutonSkins(tabs, std::vector<std::string>(tabs.size()), 0);
        // Front and back are "tab0" and "tab3" only when all four tabs were found. With "tab0"
        // missing, front would be "tab1" and a suit meant for browsing would disappear.
        if (tabs.size() == size_t(SUIT_TABS)) {
            tabs.front()->setVisible(false);
            tabs.back()->setVisible(false);
        }
        suitTabBar->layout();
        // The strip is set to the current suit before the listener is attached, so an event sent
        // during this call does not reach selectSuitTab.
        suitTabBar->changeTabByIndex(suitTab_);
        listeners_.listen(*suitTabBar, GameEvent::SELECT_ITEM, [this](rt::Event& e) {
            // Kept from the strip's ancestors, because tabBarSelectHandler reads the same kind of
            // int payload as a deck index.
            e.stopPropagation();
            const auto* event = e.as<GameEvent>();
            if (const int* tab = event ? std::any_cast<int>(&event->data) : nullptr) selectSuitTab(*tab);
        });
    }
    // The taps of the rows: a king on a card, the claim of a suit.
    listeners_.listen(*board, CollectionPoker::USE_KING, [](rt::Event& e) {
        const auto* event = e.as<GameEvent>();
        const auto* card = event ? std::any_cast<CollectionPokerVOPtr>(&event->data) : nullptr;
        auto album = rt::find<CollectionPokerProxy>();
        // The payload may be of another type, which gives a null card pointer, or may hold an
        // empty card pointer; both are checked before the card is passed on.
        if (card && *card && album) album->usedKing(**card);
    });
    listeners_.listen(*board, CollectionPokerListCell::CLAIM_SUIT, [](rt::Event& e) {
        const auto* event = e.as<GameEvent>();
        const auto* suit = event ? std::any_cast<std::pair<int32_t, int32_t>>(&event->data) : nullptr;
        auto album = rt::find<CollectionPokerProxy>();
        if (suit && album) album->usedSuit(suit->first, suit->second);
    });
    // The shared sheets and classes are set before the list that makes cells from them.
    initAssets();
    if (auto area = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("list")))
        list = std::make_shared<VList>(area, VList::cellClass<CollectionPokerListCell>(), ROW_GAP, true,
                                       CollectionPokerListCell::HEIGHT);
    tabIsInitDispatchEvent = true;
    menuTabBarInit({ClientText::get(TEXT_SCENE_DECK), ClientText::get(TEXT_PEOPLE_DECK)});

    setKingFlags();
    if (menuTabBar) {
        const size_t rows[] = {GameConst::OPEN_TAB_COLLECTIONPOKERMEDIATOR_TAB1,
                               GameConst::OPEN_TAB_COLLECTIONPOKERMEDIATOR_TAB2};
        for (int i = 0; i < 2; ++i)
            if (auto bar = menuTabBar->getBar(i)) bar->setVisible(TaskGuideProxy::rowOpen(rows[i]));
        // Laid out again after the visibility of the deck tabs is settled.
        menuTabBar->layout();
    }
}

void CollectionPokerMediator::initBeforeShow() {
    BaseBoardMediator::initBeforeShow();
    setAllMC();
    suitSelectedChangeHandler();
}

// A deck change also redraws the suit marks, since they belong to one deck. selectSuitTab leaves
// them alone because they cover all the suits of the deck whichever is browsed.
void CollectionPokerMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    if (!index || (*index != 0 && *index != 1)) return;
    deck_ = *index;
    setAllMC();
    suitSelectedChangeHandler();
}

void CollectionPokerMediator::selectSuitTab(int index) {
    // Tab indexes run from 0 to 3 and suits from 1 to 4, so index 2 selects suit 3.
    if (index < 0 || index >= SUIT_TABS) return;
    suitTab_ = index;
    suitSelectedChangeHandler();
}

void CollectionPokerMediator::setAllMC() {
    // Without the proxy each mark goes to frame 1, the same as a reward not yet taken.
    auto album = rt::find<CollectionPokerProxy>();
    for (int32_t s = 1; s <= CollectionPokerProxy::SUITS; ++s)
        if (auto mark = clipOf(child(allMC, "suit" + std::to_string(s))))
            mark->gotoAndStop(album && album->getHasGetInfo(deck_, s) ? 2 : 1);
}

void CollectionPokerMediator::suitSelectedChangeHandler() {
    if (auto marks = clipOf(allMC)) marks->gotoAndStop(1);
    if (allRewardBoard) allRewardBoard->setVisible(false);
    auto album = rt::find<CollectionPokerProxy>();
    // Before the board is built there is no list, so calls made that early end here.
    if (!list || !album) return;
    auto gates = rt::find<MapGateProxy>();
    std::vector<std::any> rows;
    // Each group of cards becomes one row, and every row repeats the deck, the suit and its reward
    // state, so a cell can draw and claim without asking the mediator. A suit with no groups still
    // sets an empty list, which replaces the rows of the suit before.
    for (const auto& cards : album->getPokerForDisplay(deck_, suit())) {
        CollectionPokerListCell::Row row;
        row.cards = cards;
        row.deck = deck_;
        row.suit = suit();
        row.suitComplete = album->getCollectInfo(deck_, suit());
        row.suitTaken = album->getHasGetInfo(deck_, suit());
        row.maxNote = gates ? gates->maxNote : 0;
        rows.emplace_back(std::move(row));
    }
    list->setDataProvider(std::move(rows));
}

// Flies the suit's emblem to its mark and turns the mark to frame 2 on landing. If the board or
// the emblem is missing, the mark turns at once; a suit without a mark does nothing.
void CollectionPokerMediator::showGetSuitEffect(int32_t suit) {
    auto* board = viewContainer();
    auto mark = clipOf(child(allMC, "suit" + std::to_string(suit)));
    auto emblem = rt::createSkin(LIBRARY, "suit" + std::to_string(suit));
    if (!board || !mark || !emblem) {
        if (mark) mark->gotoAndStop(2);
        return;
    }
    emblem->setX(EMBLEM_X);
    emblem->setY(EMBLEM_Y);
    board->addChild(emblem);
    // The mark lies inside allMC while the emblem is a child of the board, so the mark's origin is
    // converted through stage coordinates to give a target the emblem can use.
    const rt::Point at = board->globalToLocal(mark->localToGlobal({0, 0}));
    rt::TweenOptions options;
    options.onComplete = [emblem, mark] {
        // The emblem is removed only if it still has a parent, as it may have been taken off
        // during the flight.
        if (auto* parent = emblem->parent()) parent->removeChild(emblem.get());
        mark->gotoAndStop(2);
    };
    rt::Tween::to(emblem, EMBLEM_SECONDS, {{"x", at.x}, {"y", at.y}}, std::move(options));
}

// Each part is looked up on its own, so a missing one does not stop the others from changing.
void CollectionPokerMediator::showGetAllEffect() {
    if (auto text = std::dynamic_pointer_cast<rt::TextField>(child(allRewardBoard, "descText"))) text->setHtmlText("");
    if (auto button = child(allRewardBoard, "getAllBtn")) button->setVisible(false);
    if (auto effect = clipOf(child(allRewardBoard, "effect"))) effect->gotoAndStop("over");
}

GAME_MEDIATOR(CollectionPokerMediator)

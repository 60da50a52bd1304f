/*
 * Places views into the screen layers and keeps the board layer, its dim mask and the list of
 * masked holders in step. The constructor takes the layers from the root or makes its own, so the
 * other methods can use them without null checks, then hooks the stage and hands layers to other
 * mediators. Boards enter through addBoard and leave through removeBoard or removeAllBoard, which
 * the Escape key and a notification also reach. The list masked_ holds bare pointers used for
 * comparison, so a holder has to be struck from it when its board goes.
 */
#include "GameMvc/Mediator/MainMediator.h"

#include <algorithm>
#include <set>
#include <variant>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/BoardMemory.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/LayerUser.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/FreeMemory.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "tool/CursorsTool.h"
#include "tool/FilterEffect.h"
#include "tool/RedHpAlertTool.h"
#include "view/AlertLayer.h"
#include "view/GameRoot.h"
#include "view/loadBar/LoadBar.h"
#include "view/loadBar/LoadBarMain.h"

MainMediator::MainMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, view) {
    // Stays null when the view is not a GameRoot; methods that add to the root itself or show
    // alerts then do nothing.
    main_ = dynamic_cast<GameRoot*>(view.get());
    if (!main_) {
        rt::trace("GameUIMediator: the view is not the root; no layers to manage");
        sceneContainer = rt::make<rt::Sprite>();
        boardContainer = rt::make<rt::Sprite>();
        effectContainer = rt::make<rt::Sprite>();
        movieContainer_ = rt::make<rt::Sprite>();
        interActiveContainer_ = rt::make<rt::Sprite>();
        guideContainer_ = rt::make<rt::Sprite>();
        talkContainer_ = rt::make<rt::Sprite>();
    } else {
        sceneContainer = main_->sceneContainer;
        boardContainer = main_->boardContainer;
        effectContainer = main_->effectContainer;
        movieContainer_ = main_->movieContainer;
        interActiveContainer_ = main_->interActiveContainer;
        guideContainer_ = main_->guideContainer;
        talkContainer_ = main_->talkContainer;
    }
    // Fills in a layer the root left empty, since the code below and the add and remove methods
    // dereference them unchecked.
    for (auto* layer : {&sceneContainer, &boardContainer, &effectContainer, &movieContainer_, &interActiveContainer_,
                        &guideContainer_, &talkContainer_})
        if (!*layer) *layer = rt::make<rt::Sprite>();

    if (main_) {
        loadBar_ = main_->loadBar;
        loadBarMask_ = main_->loadBarMask;
        loadBarMain_ = main_->loadBarMain;
    }
    watchStage();
    for (const auto& bar : {loadBar_, loadBarMask_, loadBarMain_})
        if (bar) bar->setVisible(false);
    layoutLoadBars();
    // Both switches are needed: the first takes the layer itself out of mouse handling, the second
    // its children, so presses pass through effects to what lies below.
    effectContainer->setMouseEnabled(false);
    effectContainer->setMouseChildren(false);
    mask_ = rt::make<rt::Sprite>();
    mask_->setName("boardMask");
    sceneContainerMask_ = rt::make<rt::Shape>();
    sceneContainerMask_->setName("sceneContainerMask");
    handOutLayers();

    expose("sceneContainer", [this]() -> rt::Exposable* { return sceneContainer.get(); });
    expose("boardContainer", [this]() -> rt::Exposable* { return boardContainer.get(); });
    expose("effectContainer", [this]() -> rt::Exposable* { return effectContainer.get(); });
}

MainMediator::~MainMediator() = default;

void MainMediator::watchStage() {
    const auto& view = viewComponent();
    if (!view) return;
    // Clears the earlier stage listeners first, so a root that is added to the stage again does
    // not handle each key twice.
    auto hook = [this](rt::Stage& st) {
        stageListeners_.clear();
        stageListeners_.listen(st, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
            if (auto* k = e.as<rt::KeyboardEvent>()) keyUp(*k);
        });
        stageListeners_.listen(st, rt::Event::RESIZE, [this](rt::Event&) { resized(); });
    };
    // With the stage already there, no added event is waited for, so the hook runs at once.
    if (rt::Stage* st = view->stage()) {
        hook(*st);
    } else {
        // The root reaches the stage later: hook the stage then.
        rootListeners_.listen(*view, rt::Event::ADDED_TO_STAGE, [this, hook](rt::Event&) {
            if (rt::Stage* st = viewComponent()->stage()) hook(*st);
        });
    }
}

// Looks each receiver up by its registered name and passes over those that are not found. It runs
// at the end of construction because the layers must exist before they are given away.
void MainMediator::handOutLayers() {
    auto give = [&](const char* name, const std::shared_ptr<rt::Sprite>& layer) {
        if (auto* user = rt::find<LayerUser>(name).get()) user->setComponent(layer);
    };
    give("StudyMediator", guideContainer_);
    give("MovieActionMediator", movieContainer_);
    give("SystemMessageMediator", interActiveContainer_);
    give("FollowMouseSystemMessageMediator", interActiveContainer_);
    // This one receives the effect layer as its view component and not through LayerUser.
    if (auto m = rt::find<rt::Mediator>("MilitaryExploitAndExpAnimationMediator")) m->setViewComponent(effectContainer);
    rt::Stage* st = viewComponent() ? viewComponent()->stage() : nullptr;
    // The root may not be on the stage yet; the global stage then stands in, and it can be null as
    // well.
    if (!st) st = GameConst::stage;
    CursorsTool::stage = st;
    RedHpAlertTool::effectLayer = effectContainer;
    if (auto* user = rt::find<LayerUser>("ForamtionMediator").get()) user->setStage(st);
}

void MainMediator::resized() { layoutLoadBars(); }

// ---- load bars

void MainMediator::layoutLoadBars() {
    // Whole-number centring: a stage width of 1000 and a bar width of 301 give 699 >> 1, so x is
    // 349 and the bar sits on a whole pixel.
    if (loadBar_) {
        loadBar_->setPosition(double((int(GameConst::STAGE_WIDTH) - int(loadBar_->width())) >> 1),
                              double((int(GameConst::STAGE_HEIGHT) - int(loadBar_->height())) >> 1));
    }
    // Redrawn on each resize, because the rectangle is drawn at the stage size of the moment and
    // would otherwise leave new edges uncovered.
    if (auto* mask = dynamic_cast<rt::Sprite*>(loadBarMask_.get())) {
        auto& g = mask->graphics();
        g.clear();
        g.beginFill(0x000000, 0.3);
        g.drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
        g.endFill();
    }
}

std::shared_ptr<LoadBar> MainMediator::loadBar() const { return std::dynamic_pointer_cast<LoadBar>(loadBar_); }

std::shared_ptr<LoadBarMain> MainMediator::loadBarMain() const {
    return std::dynamic_pointer_cast<LoadBarMain>(loadBarMain_);
}

// The bar is emptied before it becomes visible, so the progress of an earlier load never flashes
// up.
void MainMediator::loadBarMainVisible(bool visible) {
    if (!loadBarMain_) return;
    if (visible)
        if (auto bar = loadBarMain()) bar->init();
    loadBarMain_->setVisible(visible);
}

void MainMediator::loadBarVisible(bool visible, bool takesPresses) {
    if (visible)
        if (auto bar = loadBar()) bar->init();
    if (auto* mask = dynamic_cast<rt::InteractiveObject*>(loadBarMask_.get())) {
        // Must be read before the visibility changes below. If one request showed the mask with
        // presses taken and a second shows it without, the mask goes on taking them. Hiding ends
        // that: the next show with takesPresses false finds the mask invisible and lets presses
        // through.
        const bool taking = mask->visible() && mask->mouseEnabled();
        mask->setMouseEnabled(!visible || takesPresses || taking);
    }
    if (loadBar_) loadBar_->setVisible(visible);
    if (loadBarMask_) loadBarMask_->setVisible(visible);
}

void MainMediator::loadBarDesc(const std::string& text) {
    if (auto bar = loadBar()) bar->setDesc(text);
    if (auto bar = loadBarMain()) bar->setDesc(text);
}

void MainMediator::setProgress(double p) {
    if (auto bar = loadBar()) bar->setCurrentPro(p);
    if (auto bar = loadBarMain()) bar->setCurrentPro(p);
}

// ---- alerts

void MainMediator::showAlert(const AlertOptions& options) {
    if (main_) AlertLayer::show(*main_, options);
}

std::shared_ptr<Alert> MainMediator::alert() const { return AlertLayer::last(); }

// ---- layers

void MainMediator::addScene(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view) sceneContainer->addChild(view);
}

// A view that sits in another parent by now is left there, so a late call cannot pull it out of
// its new place.
void MainMediator::removeScene(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view && view->parent() == sceneContainer.get()) sceneContainer->removeChild(view);
}

void MainMediator::addMainUI(const std::shared_ptr<rt::DisplayObject>& view) {
    if (!view || !main_) return;
    // Taken out before the index is read, since removing a lower sibling shifts the ones above it.
    // With the view at 1 and the board layer at 3, the layer drops to 2, the view goes in at 2 and
    // the layer is back at 3, directly above it.
    if (view->parent() == main_) main_->removeChild(view);
    // A negative index, for a board layer that is not found, becomes 0 and the view goes to the
    // bottom.
    main_->addChildAt(view, std::max(0, main_->getChildIndex(boardContainer.get())));
}

void MainMediator::addOverBoard(const std::shared_ptr<rt::DisplayObject>& view) {
    if (!view || !main_) return;
    // The same order as in addMainUI: remove first, then read the index, or the view could land
    // one place too high.
    if (view->parent() == main_) main_->removeChild(view);
    main_->addChildAt(view, main_->getChildIndex(boardContainer.get()) + 1);
}

// Returns the object that is stacked in the board layer on behalf of the view. A view inside a
// frame gives the frame, and this works before the frame is in the layer too. A view without a
// parent, or one lying directly in the root or in one of its layers, gives itself. The view must
// not be null.
rt::DisplayObject* MainMediator::holderOf(const std::shared_ptr<rt::DisplayObject>& view) const {
    auto* p = view->parent();
    // A board's frame holds its view; a root layer is never taken as one.
    if (p && p != boardContainer.get() && p != main_ && p->parent() != main_) return p;
    return view.get();
}

void MainMediator::drawDimMask() {
    auto& g = mask_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    g.endFill();
}

// Adding a board that is already open raises it to the top, because adding an existing child moves
// it there.
void MainMediator::addBoard(const std::shared_ptr<rt::DisplayObject>& view, const BoardOptions& options) {
    if (!view) return;
    rt::DisplayObject* holder = holderOf(view);
    if (options.isMask) {
        drawDimMask();
        // The mask goes on top first and the holder after it, which leaves the mask directly below
        // this board and above all earlier ones.
        boardContainer->addChild(mask_);
        // Each holder is listed once however often it is added, so a single removal is enough to
        // end its claim on the mask.
        if (std::find(masked_.begin(), masked_.end(), holder) == masked_.end()) masked_.push_back(holder);
    }
    boardContainer->addChild(holder->self());
}

namespace {

// Asks for a delayed release of free memory; called after each board that is taken out.
void boardClosed() { rt::releaseFreeMemorySoon(BoardMemory::RELEASE_AFTER_CLOSE_MS); }

}  // namespace

// Does nothing for a holder that is not listed, so callers need not know whether the board was
// masked.
void MainMediator::unmask(const rt::DisplayObject* holder) {
    masked_.erase(std::remove(masked_.begin(), masked_.end(), holder), masked_.end());
}

// Handles a board in a frame and a bare view alike, then settles the mask. The mask step also runs
// when the view was in neither place.
void MainMediator::removeBoard(const std::shared_ptr<rt::DisplayObject>& view, const ScreenPlacement&) {
    if (!view) return;
    auto* frame = view->parent();
    if (frame && frame != boardContainer.get() && frame->parent() == boardContainer.get()) {
        // Done before the removal, which may drop the last reference to the frame and leave this
        // pointer dangling.
        unmask(frame);
        boardContainer->removeChild(frame);
        boardClosed();
    }
    if (view->parent() == boardContainer.get()) {
        unmask(view.get());
        boardContainer->removeChild(view);
        boardClosed();
    }
    if (mask_->parent() == boardContainer.get()) {
        // With boards A and B masked, closing B leaves A listed and sends the mask to the bottom;
        // closing A empties the list and takes the mask away.
        if (!masked_.empty()) {
            boardContainer->addChildAt(mask_, 0);
        } else {
            mask_->graphics().clear();
            boardContainer->removeChild(mask_);
        }
    }
}

// Tests the whole subtree, so a view inside a frame counts; the layer itself does not.
bool MainMediator::hasBoard(const rt::DisplayObject* view) const {
    return view && view != boardContainer.get() && boardContainer->contains(view);
}

namespace {

void addTo(rt::Sprite& layer, const std::shared_ptr<rt::DisplayObject>& view) {
    if (view) layer.addChild(view);
}

void removeFrom(rt::Sprite& layer, const std::shared_ptr<rt::DisplayObject>& view) {
    if (view && view->parent() == &layer) layer.removeChild(view);
}

// A name that is not found is ignored; otherwise the one child the lookup returns is removed.
void removeNamed(rt::Sprite& layer, const std::string& name) {
    if (auto c = layer.getChildByName(name)) layer.removeChild(c);
}

}  // namespace

void MainMediator::addEffect(const std::shared_ptr<rt::DisplayObject>& view) { addTo(*effectContainer, view); }
void MainMediator::removeEffect(const std::shared_ptr<rt::DisplayObject>& view) { removeFrom(*effectContainer, view); }
void MainMediator::removeEffectByName(const std::string& name) { removeNamed(*effectContainer, name); }

void MainMediator::addInterActive(const std::shared_ptr<rt::DisplayObject>& view) {
    addTo(*interActiveContainer_, view);
}
void MainMediator::removeInterActive(const std::shared_ptr<rt::DisplayObject>& view) {
    removeFrom(*interActiveContainer_, view);
}
void MainMediator::removeInterActiveByName(const std::string& name) { removeNamed(*interActiveContainer_, name); }

void MainMediator::addTalk(const std::shared_ptr<rt::DisplayObject>& view) { addTo(*talkContainer_, view); }

// Takes out one child per call, the lowest, which is the one added first when views were only
// appended.
void MainMediator::removeTalk() {
    if (talkContainer_->numChildren() > 0) talkContainer_->removeChildAt(0);
}

void MainMediator::addToFront(const std::shared_ptr<rt::DisplayObject>& view) {
    if (!view) return;
    rt::DisplayObject* holder = holderOf(view);
    // Raises a board that is already open; a view whose holder is not directly in the board layer
    // is not opened by this.
    if (holder->parent() == boardContainer.get()) boardContainer->addChild(holder->self());
}

// ---- closing every board

void MainMediator::removeAllBoard(const BoardKeepList& keepList) {
    // Collects plain addresses from the three kinds of entries, so the loop below can test each
    // child with one lookup.
    std::set<const rt::DisplayObject*> keep;
    auto keepName = [&](const std::string& name) {
        auto m = rt::find<rt::Mediator>(name);
        if (!m || !m->viewComponent()) return;
        keep.insert(m->viewComponent().get());
        // The layer's child is the frame when a board has one, so the frame has to be kept along
        // with the view.
        if (auto* board = dynamic_cast<BaseBoardMediator*>(m.get()); board && board->boardParent)
            keep.insert(board->boardParent.get());
    };
    auto keepDescriptor = [&](const BoardDescriptor* d) {
        if (!d) return;
        keepName(d->mediatorName);
        // A descriptor with a mask keeps the shared dim mask too, or the kept board would lose its
        // darkened background.
        if (d->mask()) keep.insert(mask_.get());
    };
    auto keepEntry = [&](const BoardKeep& entry) {
        if (auto* v = std::get_if<std::shared_ptr<rt::DisplayObject>>(&entry)) {
            if (*v) keep.insert(v->get());
        } else if (auto* n = std::get_if<std::string>(&entry)) {
            keepName(*n);
        } else if (auto* d = std::get_if<const BoardDescriptor*>(&entry)) {
            keepDescriptor(*d);
        }
    };
    for (const auto& e : keepList.entries) keepEntry(e);

    // Works on a copy, because the removals below change the layer's own list. It goes from the
    // top down.
    auto children = boardContainer->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        // The parent is checked again, since removing one board may already have taken another out
        // of the layer.
        if (child->parent() != boardContainer.get() || keep.count(child.get())) continue;
        if (child == mask_) {
            boardContainer->removeChild(mask_);
            mask_->graphics().clear();
            // Sent when the dim mask is taken away, with true as its body.
            send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
            continue;
        }
        // The close button is looked for among the child's direct children, and a child without
        // one stays open.
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(child.get());
        if (box && box->getChildByName("closeBtn")) {
            unmask(child.get());
            boardContainer->removeChild(child);
            boardClosed();
        }
    }
}

// ---- notifications

std::vector<std::string> MainMediator::listNotificationInterests() const {
    return {EventConst::GRAY,         EventConst::UN_GRAY,     EventConst::REMOVE_ALLBOARD,
            EventConst::ADD_TO_FRONT, EventConst::SHOW_MAINUI, EventConst::HIDE_MAINUI,
            EventConst::SHOW_MASK,    EventConst::HIDE_MASK,   EventConst::HIDE_ALERT};
}

void MainMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::GRAY)) {
        gray();
    } else if (note.is(EventConst::UN_GRAY)) {
        unGray();
    } else if (note.is(EventConst::REMOVE_ALLBOARD)) {
        // The body may be missing; an empty keep list then stands in, which spares nothing.
        const BoardKeepList* keep = note.body(EventConst::REMOVE_ALLBOARD);
        removeAllBoard(keep ? *keep : BoardKeepList{});
    } else if (const auto* view = note.body(EventConst::ADD_TO_FRONT)) {
        addToFront(*view);
    } else if (note.is(EventConst::SHOW_MAINUI)) {
        effectContainer->setVisible(true);
    } else if (note.is(EventConst::HIDE_MAINUI)) {
        effectContainer->setVisible(false);
    } else if (note.is(EventConst::SHOW_MASK)) {
        if (loadBarMask_) loadBarMask_->setVisible(true);
    } else if (note.is(EventConst::HIDE_MASK)) {
        if (loadBarMask_) loadBarMask_->setVisible(false);
    } else if (note.is(EventConst::HIDE_ALERT)) {
        if (main_) AlertLayer::hideAll(*main_);
    }
}

// The filter colours the whole scene layer, while the cover is a fully transparent rectangle added
// on top of what the scene holds now. Calling it twice redraws and raises the same cover.
void MainMediator::gray() {
    auto& g = sceneContainerMask_->graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    g.endFill();
    sceneContainer->addChild(sceneContainerMask_);
    sceneContainer->setFilters({FilterEffect::grayFilter2()});
}

void MainMediator::unGray() {
    sceneContainer->setFilters({});
    // Lets the call come without an earlier gray, when the cover is not in the scene.
    if (sceneContainerMask_->parent() == sceneContainer.get()) {
        sceneContainer->removeChild(sceneContainerMask_);
        sceneContainerMask_->graphics().clear();
    }
}

// ---- keys

void MainMediator::keyUp(rt::KeyboardEvent& e) {
    rt::Stage* st = viewComponent() ? viewComponent()->stage() : nullptr;
    // Keys typed into a text field belong to that field, so an M in a text does not switch the
    // map.
    if (st && st->focusIsTextInput()) return;
    // While the task guide runs, neither key acts, so Escape cannot close a board then.
    if (auto guide = rt::find<TaskGuideProxy>(); guide && guide->isRun()) return;
    if (e.keyCode == KEY_ESCAPE) {
        // During a running sweep the keep list names the sweep board, and removeAllBoard resolves
        // that name to its view and frame. Otherwise Escape passes an empty list.
        auto sweep = rt::find<SweepState>(SWEEP_BOARD);
        if (sweep && sweep->isRun()) removeAllBoard(BoardKeepList{std::string(SWEEP_BOARD)});
        else removeAllBoard(BoardKeepList{});
    } else if (e.keyCode == KEY_M) {
        mapKey();
    }
}

// Swaps two maps: a visible mini-map is hidden and the full map shown, and an open full map is
// closed and the mini-map brought back. With neither showing, the key does nothing.
void MainMediator::mapKey() {
    auto room = rt::find<RoomMapState>(ROOM_SCENE);
    if (!room || !room->inScene() || room->inFight()) return;
    if (room->navigationMapDisplayObjectVisible()) {
        // Works on a wrapper around the shared constant and sets the position there for this
        // showing.
        UIConstWrapper w(&GameConst::FULL_NAVIGATIONMAP);
        // Centred with whole numbers: a stage 1000 wide gives (1000 - 687) >> 1 = 156.
        w.x = double((int(GameConst::STAGE_WIDTH) - FULL_MAP_WIDTH) >> 1);
        w.y = double((int(GameConst::STAGE_HEIGHT) - FULL_MAP_HEIGHT) >> 1);
        send(EventConst::SHOW_UI, w);
        room->setNavigationMapDisplayObjectVisible(false);
    } else if (auto full = rt::find<BaseUIMediator>("FullNavigationMapMediator"); full && full->isStage()) {
        full->hide();
        room->setNavigationMapDisplayObjectVisible(true);
    }
}

GAME_MEDIATOR(MainMediator)

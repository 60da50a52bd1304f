/*
 * Shows a map that scrolls under the pointer and turns the choice of a city into a walk followed
 * by a request. Press, move and release share the press position and the scroll at that moment,
 * and leave a flag that the click after them reads to tell a drag from a tap. Both cellTap and
 * enterCity go through playRoleGo with a callback; the marker moves and the packet goes out when
 * the walk ends, not when it starts. MapGateProxy is looked up at each use and its absence is
 * tolerated.
 */
#include "GameMvc/Mediator/mapGate/WorldMapMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralLook.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"

namespace {

// Switches the children and the box itself together, so that neither the cells nor the board
// around them answers the mouse while it is off. Null, or an object that is no container, is left
// alone.
void setInput(rt::DisplayObject* object, bool on) {
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(object)) {
        box->setMouseChildren(on);
        box->setMouseEnabled(on);
    }
}

// Gives 0 when there is no proxy or no own general yet; the library name is then "s_0".
int32_t ownSkinId() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? skinIdOf(*generals->selfGeneral()) : 0;
}

}  // namespace

WorldMapMediator::WorldMapMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
}

WorldMapMediator::~WorldMapMediator() {
    // The tween's completion callback holds a plain this, so it must not fire once the mediator is
    // gone.
    if (figure_) rt::Tween::killTweensOf(figure_);
}

std::vector<std::string> WorldMapMediator::listNotificationInterests() const {
    return {EventConst::SELF_CREATE_ID_UPDATE};
}

void WorldMapMediator::handleNotification(const rt::Notification& note) {
    if (note.name != EventConst::SELF_CREATE_ID_UPDATE) return;
    // The old figure stays until the next playRoleGo, so a walk under way is not cut off. Loading
    // starts now so that the new library may be there by then.
    rebuild_ = true;
    loadFigureLibrary();
}

bool WorldMapMediator::loadFigureLibrary() {
    const std::string library = "s_" + std::to_string(ownSkinId());
    if (rt::skinLibrary(library)) return false;
    auto loader = rt::AssetQueue::get().findLoader(library);
    // False means there is nothing to wait for: the library is not listed, has finished or has
    // failed. playRoleGo then goes straight on to makeFigure.
    if (!loader || loader->completed() || loader->failed()) return false;
    loader->load();
    return true;
}

void WorldMapMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    back_ = rt::skinPart(board, "back_mc", NAME);
    map_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(board, "map", NAME));
    mapGateBtn = rt::skinPart(board, "mapGateBtn", NAME);
    if (back_) {
        back_->setWidth(GameConst::STAGE_WIDTH);
        back_->setHeight(GameConst::STAGE_HEIGHT);
    }
    if (map_) {
        map_->setX(PADDING);
        map_->setY(PADDING);
        for (int i = 0; i < CELLS; ++i) {
            const std::string cellName = "cell" + std::to_string(i);
            cells_[size_t(i)] = rt::skinPart(map_.get(), cellName.c_str(), NAME);
            auto* cellBox = dynamic_cast<rt::DisplayObjectContainer*>(cells_[size_t(i)].get());
            if (!cellBox) continue;
            if (auto name = cellBox->getChildByName("nameMC")) {
                if (auto* clip = dynamic_cast<rt::DisplayObjectContainer*>(name.get())) clip->setMouseChildren(false);
                if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(name.get()))
                    interactive->setMouseEnabled(false);
            }
            // The index is captured by value, so each cell's listener keeps its own number after
            // the loop has moved on.
            listeners_.listen(*cellBox, rt::MouseEvent::CLICK, [this, i](rt::Event&) { cellTap(i); });
        }
        if (auto lines = map_->getChildByName("lineMC"))
            if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(lines.get()))
                interactive->setMouseEnabled(false);
        // The backdrop is a large vector drawing under a window that starts
        // within a pixel (PADDING at the stage's scale): kept as a raster, it
        // is copied where the figure walks over it instead of being filled
        // again all over through cairo in every frame of the walk.
        if (auto backdrop = map_->getChildByName("bg")) backdrop->setCacheAsBitmap(true);
        logo_ = rt::skinPart(map_.get(), "logo", NAME);
        // The drag is measured in stage coordinates, because the map's own content shifts under
        // the pointer while it scrolls.
        listeners_.listen(*map_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            press(m.stageX, m.stageY);
        });
        listeners_.listen(*map_, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            move(m.stageX, m.stageY);
        });
    }
    if (mapGateBtn)
        listeners_.listen(*mapGateBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            send(EventConst::HIDE_UI, std::string("MapGateMediator"));
            // The callback captures nothing and sends through the facade, so it still works if
            // this board has gone away during the delay.
            rt::setTimeout(
                [] {
                    UIConstWrapper show(&GameConst::MAP_GATE_CONST);
                    show.autoRemove = false;
                    show.x = 0;
                    show.y = 0;
                    rt::Facade::getInstance().send(EventConst::SHOW_UI, show);
                },
                GATE_MAP_DELAY_MS);
        });
    // This first call also sets the scroll rectangle that cuts the map to its window.
    setScroll(0, 0);
    auto gates = rt::find<MapGateProxy>();
    // The cells follow the furthest area reached, the marker the area the player is in. Without
    // the proxy the marker goes to the first point and updateMap hides the cells.
    updateMap(gates ? gates->maxArea : 1);
    placeLogo(gates ? gates->currentArea : 1);
}

void WorldMapMediator::initAfterShow() {
    loadFigureLibrary();
    // Cleared first so that showing the board again does not leave two sets of stage listeners.
    stageListeners_.clear();
    if (auto* stage = viewComponent() ? viewComponent()->stage() : nullptr) {
        // The release is heard on the stage, so a drag that ends outside the map still ends.
        stageListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { release(); });
        // The map has a move listener too. Hearing one movement twice does no harm, since move
        // works from the press position and not from the previous step.
        stageListeners_.listen(*stage, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            move(m.stageX, m.stageY);
        });
    }
}

void WorldMapMediator::unInit() {
    BaseBoardMediator::unInit();
    stageListeners_.clear();
    // With the stage listeners gone no release can arrive, so a drag still open is ended here;
    // otherwise the map would follow the pointer at the next showing.
    pressed_ = false;
    // Gives back the input that playRoleGo switched off for the walk.
    setInput(viewComponent().get(), true);
}

void WorldMapMediator::setPosition() {
    if (const auto& view = viewComponent()) view->setPosition(0, 0);
    if (boardParent) boardParent->setX(0);
    if (baseBoardTitle) baseBoardTitle->setVisible(false);
    if (closeBtn) closeBtn->setPosition(GameConst::STAGE_WIDTH - closeBtn->width(), 0);
}

void WorldMapMediator::closeHandle(rt::Event* e) {
    send(EventConst::TASK_SEARCH_FOR_STOP);
    BaseBoardMediator::closeHandle(e);
}

std::shared_ptr<rt::DisplayObject> WorldMapMediator::cell(int i) const {
    return i >= 0 && i < CELLS ? cells_[size_t(i)] : nullptr;
}

void WorldMapMediator::updateMap(int32_t area) {
    auto gates = rt::find<MapGateProxy>();
    const int open = gates ? int(gates->getOpenCityLength(area)) : 0;
    for (int i = 0; i < CELLS; ++i) {
        auto& c = cells_[size_t(i)];
        if (!c) continue;
        // With 3 open cities, cells 0 to 2 show and cells 3 to 7 are hidden.
        c->setVisible(i < open);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(c.get()))
            if (auto name = std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName("nameMC")))
                name->gotoAndStop(1);
    }
}

double WorldMapMediator::windowWidth() const { return std::max(0.0, double(GameConst::STAGE_WIDTH) - 2 * PADDING); }

double WorldMapMediator::windowHeight() const { return std::max(0.0, double(GameConst::STAGE_HEIGHT) - 2 * PADDING); }

// The limit is the part of the map that does not fit: a stage 800 wide gives a window of 770, so x
// runs from 0 to 945 - 770 = 175. The inner max keeps the upper limit at 0 when the window is
// larger than the map, as std::clamp needs its bounds in order.
void WorldMapMediator::setScroll(double x, double y) {
    scrollX_ = std::clamp(x, 0.0, std::max(0.0, MAP_WIDTH - windowWidth()));
    scrollY_ = std::clamp(y, 0.0, std::max(0.0, MAP_HEIGHT - windowHeight()));
    if (map_) map_->setScrollRect(rt::Rect{scrollX_, scrollY_, windowWidth(), windowHeight()});
}

void WorldMapMediator::press(double stageX, double stageY) {
    pressed_ = true;
    // A flag left by an earlier drag that ended away from a cell must not swallow this tap.
    dragMoved_ = false;
    pressX_ = stageX;
    pressY_ = stageY;
    pressScrollX_ = scrollX_;
    pressScrollY_ = scrollY_;
}

void WorldMapMediator::move(double stageX, double stageY) {
    if (!pressed_) return;
    // The map follows the pointer, so the scroll goes the other way: pressed at x 500 with scroll
    // 100, a pointer at 470 asks for 130.
    setScroll(pressScrollX_ - (stageX - pressX_), pressScrollY_ - (stageY - pressY_));
    // Compared after the clamp, so pulling against the map's edge does not count as a drag.
    if (scrollX_ != pressScrollX_ || scrollY_ != pressScrollY_) dragMoved_ = true;
}

void WorldMapMediator::release() {
    if (!pressed_) return;
    pressed_ = false;
    // Judged again from where the drag ended: a view dragged away and brought back to its start
    // counts as a tap. The flag stays set for cellTap, because the click follows the release.
    dragMoved_ = scrollX_ != pressScrollX_ || scrollY_ != pressScrollY_;
}

void WorldMapMediator::cellTap(int i) {
    if (dragMoved_) {
        // The release of a drag that moved the view is no tap.
        dragMoved_ = false;
        return;
    }
    auto gates = rt::find<MapGateProxy>();
    // Areas count from 1 and cells from 0: in area 3 a tap on cell 2 is ignored, as the player is
    // already there.
    if (!gates || i < 0 || i >= CELLS || i == gates->currentArea - 1) return;
    const int32_t cityId = int32_t(gates->getCityID(uint32_t(i)));
    playRoleGo(LOGO_POINT[size_t(i)], [this, i, cityId] {
        placeLogo(i + 1);
        send(PacketConst::CHECK_GOTO_TOWN_ABLE_S, cityId);
    });
}

// Does the work of cellTap for a caller that already knows the city id. The area counts from 1,
// and a drag flag is not looked at.
void WorldMapMediator::enterCity(int32_t area, int32_t cityId) {
    auto gates = rt::find<MapGateProxy>();
    if (!gates || area == gates->currentArea || area < 1 || area > CELLS) return;
    playRoleGo(LOGO_POINT[size_t(area - 1)], [this, area, cityId] {
        placeLogo(area);
        send(PacketConst::CHECK_GOTO_TOWN_ABLE_S, cityId);
    });
}

void WorldMapMediator::setLogoToArea(int32_t area) { placeLogo(area); }

void WorldMapMediator::placeLogo(int32_t area) {
    // An area outside 1 to CELLS leaves the marker where it is.
    if (!logo_ || area < 1 || area > CELLS) return;
    logo_->setX(LOGO_POINT[size_t(area - 1)].x);
    logo_->setY(LOGO_POINT[size_t(area - 1)].y);
}

// From (517, 471) to (275, 452) the distance is the root of 242² + 19², about 242.7 pixels, which
// takes about 2.43 seconds.
double WorldMapMediator::walkSeconds(rt::Point from, rt::Point to) {
    return std::hypot(to.x - from.x, to.y - from.y) / WALK_SPEED;
}

std::shared_ptr<rt::DisplayObject> WorldMapMediator::makeFigure() {
    const std::string library = "s_" + std::to_string(ownSkinId());
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(library, "skin_" + library))) {
        auto player = std::make_shared<rt::ClipPlayer>(clip);
        player->setFrameRate(FIGURE_FPS);
        player->play("stand");
        return player;
    }
    rt::trace("WorldMapMediator: no figure", library, "; a drawn figure walks");
    auto standIn = std::make_shared<rt::Sprite>();
    auto& g = standIn->graphics();
    g.beginFill(0x3a6ad0);
    // The head spans y -22 to -6 and the body -6 to 12, so the two meet and the walk's target
    // point lies inside the body.
    g.drawCircle(0, -14, 8);
    g.drawRect(-6, -6, 12, 18);
    g.endFill();
    return standIn;
}

// Walks the figure to a map point and then calls arrived. A newer walk replaces an older one,
// whose callback is then not called. Without a map nothing happens and arrived is not called
// either.
void WorldMapMediator::playRoleGo(rt::Point target, std::function<void()> arrived) {
    if (!map_) return;
    if (rebuild_ && figure_) {
        // The tween is stopped before the figure is dropped, so its completion cannot run for a
        // figure that is no longer used.
        rt::Tween::killTweensOf(figure_);
        if (figure_->parent()) figure_->parent()->removeChild(figure_);
        figure_.reset();
    }
    rebuild_ = false;
    // Every request that gets this far takes a new number, by which a walk waiting for its library
    // can tell that a later one has replaced it.
    const uint64_t request = ++walkRequest_;
    if (!figure_ && loadFigureLibrary()) {
        // The walk starts once the figure's library is there (or failed:
        // then the drawn figure walks); a later walk replaces this one.
        std::weak_ptr<rt::DisplayObject> board = viewComponent();
        auto loader = rt::AssetQueue::get().findLoader("s_" + std::to_string(ownSkinId()));
        // The board may close while the library loads, so the mediator is looked up again instead
        // of captured. The wait is given up if the view is gone, a later walk was asked for or a
        // figure exists by now.
        loader->whenDone([board, request, target, arrived](rt::AssetItem&) {
            auto self = rt::find<WorldMapMediator>();
            if (!self || board.expired() || request != self->walkRequest_ || self->figure_) return;
            self->playRoleGo(target, arrived);
        });
        return;
    }
    if (!figure_) {
        figure_ = makeFigure();
        auto gates = rt::find<MapGateProxy>();
        // A new figure starts at the current area's point, or at the first point when the area is
        // out of range. A figure kept from before starts where its last walk left it.
        const int32_t area = gates ? gates->currentArea : 1;
        const rt::Point from = area >= 1 && area <= CELLS ? LOGO_POINT[size_t(area - 1)] : LOGO_POINT[0];
        figure_->setX(from.x);
        figure_->setY(from.y);
    }
    setInput(viewComponent().get(), false);
    if (auto* player = dynamic_cast<rt::LabelClip*>(figure_.get())) player->play("stand");
    map_->addChild(figure_);
    // The sign of the scale is the facing and its size must stay. A walk from x 517 to 275 sets
    // the negative value, and the next walk to the right restores the positive one.
    const double sx = std::abs(figure_->scaleX());
    figure_->setScaleX(target.x >= figure_->x() ? sx : -sx);
    // Two tweens on the same x and y would pull against each other.
    rt::Tween::killTweensOf(figure_);
    walking_ = true;
    const double seconds = walkSeconds({figure_->x(), figure_->y()}, target);
    // Held weakly, so the tween's callback does not keep a replaced figure alive.
    std::weak_ptr<rt::DisplayObject> walker = figure_;
    rt::Tween::to(figure_, seconds, {{"x", target.x}, {"y", target.y}},
                  {.ease = rt::ease::linear, .onComplete = [this, walker, arrived] {
                       // The walk is closed before arrived runs, so the callback finds walking_
                       // false and the figure off the map. figure_ still holds it for the next
                       // walk.
                       walking_ = false;
                       if (auto f = walker.lock()) {
                           if (f->parent()) f->parent()->removeChild(f);
                           if (auto* player = dynamic_cast<rt::LabelClip*>(f.get())) player->stop();
                       }
                       if (arrived) arrived();
                   }});
}

GAME_MEDIATOR(WorldMapMediator)

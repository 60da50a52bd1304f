/*
 * Builds a cell for each room that has a place on the dungeon map, keeps its marks and tooltips in
 * step with the room record, and loads the background picture. Cells and picture are handed to
 * FullNavigationMapMediator, whose holder displays them; they are not added to this mediator's own
 * view. Changes are written into the shared room record first, then applyCellRule redraws the
 * marks and setTips renews the tips. init1 supplies the skin, and gatesArrived rebuilds the cells
 * from the proxy's room list.
 */
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/FullNavigationMapMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/FieldVO.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/ShakeEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"

namespace {

using boardkit::setShown;

// A number appears only from 2 upwards: 3 gives "3", while 1 or 0 gives an empty field, as the
// flag itself already tells of one.
void showCount(const std::shared_ptr<rt::TextField>& field, int32_t n, bool withNumber) {
    if (field) field->setText(withNumber && n > 1 ? std::to_string(n) : "");
}

}  // namespace

NavigationMapMediator::NavigationMapMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

NavigationMapMediator::~NavigationMapMediator() = default;

// Maps an owner to its list: 1 to index 0, 2 to index 1, and every other value, negative ones
// included, to index 2. applyCellRule files marks by the same mapping, so the two must change
// together.
const std::vector<std::weak_ptr<rt::DisplayObject>>& NavigationMapMediator::glowList(int owner) const {
    return glows_[std::clamp(owner, 0, 2) == 1 ? 0 : (owner == 2 ? 1 : 2)];
}

// Takes the skin once; a null skin or a second call is ignored. The view starts hidden until the
// scene decides to show it. If the room list is still empty, cells and picture are left to
// gatesArrived.
void NavigationMapMediator::init1(std::shared_ptr<rt::DisplayObject> skin) {
    if (!skin || hasComponent()) return;
    initUI(std::move(skin));
    const auto& view = viewComponent();
    maxBtn_ = rt::skinPart(view.get(), "maxBtn", NAME);
    if (maxBtn_) listeners_.listen(*maxBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { maxBtnClick(); });
    view->setVisible(false);
    auto state = rt::find<FbSceneProxy>();
    if (state && !state->allRooms.empty()) {
        initData(state->allRooms);
        auto fields = rt::find<FieldSceneProxy>();
        if (fields && fields->currentField) load(fields->currentField->miniMapBg);
    }
    setXY();
}

// Toggles the enlarged map. It is centred in whole pixels, the half rounded down: a stage 960 wide
// gives (960 - 687) >> 1 = 136.
void NavigationMapMediator::maxBtnClick() {
    auto full = rt::find<FullNavigationMapMediator>();
    if (full && full->isStage()) {
        send(EventConst::HIDE_UI, std::string(FullNavigationMapMediator::NAME));
        return;
    }
    UIConstWrapper w(&GameConst::FULL_NAVIGATIONMAP);
    w.x = double((int(GameConst::STAGE_WIDTH) - FullNavigationMapMediator::WIDTH) >> 1);
    w.y = double((int(GameConst::STAGE_HEIGHT) - FullNavigationMapMediator::HEIGHT) >> 1);
    send(EventConst::SHOW_UI, w);
}

void NavigationMapMediator::setXY() {
    if (const auto& view = viewComponent()) view->setPosition(0, 0);
}

void NavigationMapMediator::load(const std::string& name) {
    const std::string file = name + ".p";
    // Skips the picture that is already in the loader by comparing the part of its url after the
    // last slash: a url ending in "/map3.p" matches the name "map3".
    if (loader_ && pictureLoaded_) {
        const std::string& url = loader_->url();
        const auto slash = url.find_last_of('/');
        if ((slash == std::string::npos ? url : url.substr(slash + 1)) == file) return;
    }
    if (!loader_) {
        loader_ = rt::make<rt::PictureLoader>();
        loaderListeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) {
            pictureLoaded_ = true;
            setFullBg();
        });
        loaderListeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [](rt::Event&) {});
    }
    // Only COMPLETE sets this again, so after a failed load the next call with the same name is
    // not skipped but tries once more.
    pictureLoaded_ = false;
    loader_->load(GameConst::IMAGE_URL + PICTURE_FOLDER + file);
}

// Called both when the picture arrives and when the enlarged map is first shown, since either can
// come first; whichever comes too early returns here. Each call wraps the same bitmap data in a
// new Bitmap.
void NavigationMapMediator::setFullBg() {
    if (!loader_ || !loader_->content() || !loader_->content()->bitmapData()) return;
    auto full = rt::find<FullNavigationMapMediator>();
    if (!full || !full->hasComponent()) return;
    full->setBg(rt::make<rt::Bitmap>(loader_->content()->bitmapData()));
}

// Returns null only if the cell skin is missing. Single parts may be absent and stay null, so they
// are checked before use. The background is looked up inside glowSp, not in the cell itself.
SmallMapCellPtr NavigationMapMediator::makeCell(const RoomVOPtr& room) {
    auto view = rt::createSkin(SKIN_LIBRARY, CELL_SKIN);
    if (!view) return nullptr;
    auto cell = std::make_shared<SmallMapCell>();
    cell->view = view;
    cell->vo = room;
    const auto* v = view.get();
    auto part = [&](const char* name) { return rt::skinPart(v, name, NAME); };
    cell->selfFlag = part("selfFlag");
    cell->monsterFlag = part("monsterFlag");
    cell->teamFlag = part("teamFlag");
    cell->enemyFlag = part("enemyFlag");
    cell->sourceFlag = std::dynamic_pointer_cast<rt::MovieClip>(part("sourceFlag"));
    cell->glowSp = std::dynamic_pointer_cast<rt::MovieClip>(part("glowSp"));
    if (cell->glowSp) cell->background = rt::skinPart(cell->glowSp.get(), "background", NAME);
    cell->teamCount_txt = std::dynamic_pointer_cast<rt::TextField>(part("teamCount_txt"));
    cell->enemyCount_txt = std::dynamic_pointer_cast<rt::TextField>(part("enemyCount_txt"));
    return cell;
}

void NavigationMapMediator::initData(const std::vector<RoomVOPtr>& rooms) {
    cells_.clear();
    for (const RoomVOPtr& room : rooms) {
        // A coordinate of -1 or less on either axis means that the room has no place on the map.
        if (!room || room->mPoint.x <= -1 || room->mPoint.y <= -1) continue;
        auto cell = makeCell(room);
        // All cells use one skin, so if it is missing here it would be missing for the remaining
        // rooms too.
        if (!cell) break;
        setShown(cell->glowSp, false);
        if (cell->glowSp) cell->glowSp->stop();
        if (cell->sourceFlag) cell->sourceFlag->stop();
        applyCellRule(*cell);
        setShown(cell->teamFlag, false);
        setShown(cell->enemyFlag, false);
        for (const auto& field : {cell->teamCount_txt, cell->enemyCount_txt})
            if (field) field->setMouseEnabled(false);
        cell->view->setPosition(room->mPoint.x, room->mPoint.y);
        setTips(*cell);
        cells_.push_back(std::move(cell));
    }
    // Sent even when no cell was made, so the enlarged map drops its old ones.
    if (auto full = rt::find<FullNavigationMapMediator>(); full && full->hasComponent()) full->setData(cells_);
}

// Brings one cell's marks in line with its room record. Besides drawing, it can change the record:
// a falgType above 0 marks the room as clear, which has to happen before the monster flag is set
// from isClear.
void NavigationMapMediator::applyCellRule(SmallMapCell& cell) {
    RoomVO& vo = *cell.vo;
    setShown(cell.selfFlag, vo.isIn);
    if (cell.sourceFlag) {
        cell.sourceFlag->setVisible(vo.sourceFlag > 0);
        if (vo.sourceFlag > 0) {
            cell.sourceFlag->gotoAndStop(vo.sourceFlag);
            cell.sourceFlag->setFilters({});
            const rt::DisplayObject* mark = cell.sourceFlag.get();
            // Takes the mark out of all three lists before filing it again, so it is never in two:
            // a flag passing from owner 1 to owner 2 leaves list 0 and enters list 1. Marks whose
            // cells are gone are dropped on the way.
            for (auto& list : glows_)
                std::erase_if(list, [&](const auto& w) {
                    auto s = w.lock();
                    return !s || s.get() == mark;
                });
            glows_[vo.flagowner == 1 ? 0 : (vo.flagowner == 2 ? 1 : 2)].push_back(cell.sourceFlag);
        }
    }
    if (vo.falgType > 0) vo.isClear = true;
    const uint32_t colours[3] = {OWN_COLOUR, OTHER_COLOUR, NOBODY_COLOUR};
    // Renews the glow of every listed mark, not just this cell's. The old glow is removed first so
    // that a changed owner shows in the new colour alone.
    for (int i = 0; i < 3; ++i)
        for (const auto& w : glows_[i])
            if (auto mark = w.lock()) {
                EffectUtils::removeGlow(mark);
                EffectUtils::glow(mark, FLAG_PULSE_S, {.color = colours[i], .repeat = -1});
            }
    setShown(cell.monsterFlag, !vo.isClear);
}

void NavigationMapMediator::setTips(const SmallMapCell& cell) {
    const RoomVO& vo = *cell.vo;
    if (cell.teamFlag) ToolTip::register_(*cell.teamFlag, ClientText::get(TEXT_TEAM));
    if (cell.enemyFlag) ToolTip::register_(*cell.enemyFlag, ClientText::get(TEXT_ENEMY));
    if (cell.selfFlag && vo.isIn) ToolTip::register_(*cell.selfFlag, ClientText::get(TEXT_SELF));
    if (cell.monsterFlag && !vo.isClear) ToolTip::register_(*cell.monsterFlag, ClientText::get(TEXT_MONSTER));
    if (cell.sourceFlag && vo.sourceFlag > 0) {
        // The list of flag names is split once and kept for all cells.
        if (!tipsRead_) {
            flagTips_ = StringTool::split(ClientText::get(TEXT_FLAG_KINDS), ",");
            tipsRead_ = true;
        }
        // Flag kinds count from 1 and the names from 0, so kind 2 reads entry 1. A kind beyond the
        // list gets an empty tip.
        const size_t i = size_t(vo.sourceFlag - 1);
        ToolTip::register_(*cell.sourceFlag, i < flagTips_.size() ? flagTips_[i] : std::string());
    }
}

SmallMapCell* NavigationMapMediator::cellOf(int32_t roomId) const {
    for (const auto& c : cells_)
        if (c->vo && c->vo->id == roomId) return c.get();
    return nullptr;
}

// Every room is first marked as left, then the given one as entered, so an unknown id leaves no
// room marked. The enlarged map is told last and repeats the change on the shared records, which
// does no harm.
void NavigationMapMediator::changeRoomIsIn(int32_t roomId) {
    for (const auto& c : cells_) {
        c->vo->isIn = false;
        applyCellRule(*c);
        setTips(*c);
    }
    if (auto* c = cellOf(roomId)) {
        c->vo->isIn = true;
        applyCellRule(*c);
        setTips(*c);
    }
    if (auto full = rt::find<FullNavigationMapMediator>(); full && full->hasComponent()) full->changeRoomIsIn(roomId);
}

void NavigationMapMediator::changeRoomIsClear(int32_t roomId) {
    if (auto* c = cellOf(roomId)) {
        c->vo->isClear = true;
        applyCellRule(*c);
        setTips(*c);
    }
    if (auto full = rt::find<FullNavigationMapMediator>(); full && full->hasComponent())
        full->changeRoomIsClear(roomId);
}

void NavigationMapMediator::changeSource(int32_t roomId, int32_t flagState) {
    if (auto* c = cellOf(roomId)) {
        c->vo->flagState = flagState;
        applyCellRule(*c);
        setTips(*c);
    }
    if (auto full = rt::find<FullNavigationMapMediator>(); full && full->hasComponent())
        full->changeSource(roomId, flagState);
}

void NavigationMapMediator::showTeamFlag(int32_t roomId, int32_t count, bool withNumber) {
    auto* c = cellOf(roomId);
    if (!c) return;
    setShown(c->teamFlag, count > 0);
    showCount(c->teamCount_txt, count, withNumber);
    setTips(*c);
}

// A count of 0 also marks the room record as clear, so later redraws keep the monster flag hidden.
// The number goes into enemyCount_txt, which showEnemyFlag writes as well, so the later call
// decides the text.
void NavigationMapMediator::showMonsterFlag(int32_t roomId, int32_t count, bool withNumber) {
    auto* c = cellOf(roomId);
    if (!c) return;
    c->vo->isClear = count == 0;
    setShown(c->monsterFlag, !c->vo->isClear);
    showCount(c->enemyCount_txt, count, withNumber);
    setTips(*c);
}

void NavigationMapMediator::showEnemyFlag(int32_t roomId, int32_t count, bool withNumber) {
    auto* c = cellOf(roomId);
    if (!c) return;
    setShown(c->enemyFlag, count > 0);
    showCount(c->enemyCount_txt, count, withNumber);
    setTips(*c);
}

// Calls attention to a room: the map button glows and shakes even if the cell has no glow clip,
// and the cell's clip is played and made to glow. An id without a cell does nothing at all.
void NavigationMapMediator::glowRoomCell(int32_t roomId) {
    auto* c = cellOf(roomId);
    if (!c) return;
    if (maxBtn_) {
        EffectUtils::glow(maxBtn_, CALL_PULSE_S, {.color = CALL_COLOUR, .repeat = CALL_PULSES});
        ShakeEffect::shake(maxBtn_, SHAKE_TICKS);
    }
    if (!c->glowSp) return;
    c->glowSp->setVisible(true);
    c->glowSp->gotoAndPlay(1);
    // Held weakly because the cells may be rebuilt while the glow runs; the callback then finds no
    // clip and does nothing.
    std::weak_ptr<rt::MovieClip> sp = c->glowSp;
    EffectUtils::glow(c->background ? c->background : std::shared_ptr<rt::DisplayObject>(c->glowSp), CELL_PULSE_S,
                      {.color = CELL_CALL_COLOUR,
                       .repeat = CELL_PULSES,
                       .blurX = 20,
                       .blurY = 20,
                       .strength = 10,
                       .alpha = 0.5,
                       .callFun = [sp] {
                           if (auto s = sp.lock()) {
                               s->setVisible(false);
                               s->stop();
                           }
                       }});
}

// Rebuilds the map from the proxy's current room list. The map part waits for a view, but the
// target text is refreshed whenever the room scene is up, with or without a mini-map.
void NavigationMapMediator::gatesArrived() {
    auto mini = rt::find<NavigationMapMediator>();
    auto state = rt::find<FbSceneProxy>();
    if (mini && mini->viewComponent() && state) {
        mini->initData(state->allRooms);
        auto fields = rt::find<FieldSceneProxy>();
        if (fields && fields->currentField) mini->load(fields->currentField->miniMapBg);
    }
    if (auto scene = rt::find<FbSceneMediator>(); scene && scene->inScene()) scene->setTargetText();
}

// Without a mini-map view the call is dropped, and the room record is not marked as clear here
// either.
void NavigationMapMediator::roomClearedOnMap(int32_t roomId) {
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) mini->changeRoomIsClear(roomId);
}

GAME_MEDIATOR(NavigationMapMediator)

/*
 * Builds one page of an area's gates as tappable notes and turns taps into notifications for
 * entering, sweeping or claiming. initChildUI wires the skin parts once, then initAfterShow picks
 * a page and calls changePage, the one place that moves currentArea and currentPage. From there
 * createNote, updataMapReward and fillRewardStrip redraw from those two fields and the
 * MapGateProxy, so the fields must be set before the redraws run. Work that finishes later, such
 * as the tap block and the effect load, finds the board again through a weak pointer.
 */
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/ItemVo.h"
#include "rt/core/Event.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapPageXmlUtild.h"

namespace {

constexpr double HIT_W = 983, HIT_H = 635;
constexpr double CHART_MARGIN = 10;
constexpr double REWARD_X = 362, REWARD_Y = 211;
// CELL_X is both the left inset of the first reward cell and the margin kept after the last one,
// so fillRewardStrip counts it twice in the strip's width.
constexpr double CELL_STEP = 56, CELL_X = 12, CELL_Y = 10, STRIP_H = 75;
constexpr double SLOT_X = 65, SLOT_Y = 60, ROW_STEP = 130;
constexpr int COLUMNS = 6;
constexpr uint32_t GATE_4 = 4;

// Yields null when the child is absent or is of another type than T, so each caller tests the
// result before using it.
template <class T>
std::shared_ptr<T> part(const rt::DisplayObject* parent, const char* name) {
    return std::dynamic_pointer_cast<T>(rt::skinPart(parent, name, MapGateMediator::NAME));
}

}  // namespace

MapGateMediator::MapGateMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(name, std::move(view)) {
    // The parts the tutorial points at by name (the close button is left
    // unnamed on the display tree, so that "REMOVE_ALLBOARD" keeps the map).
    expose("noteContainer", noteContainer);
    // The exposed fields are still null while the constructor runs: initChildUI fills the parts,
    // and createNote fills the two notes each time it builds a page.
    expose("achievmentBtn0", achievmentBtn0);
    expose("pageCom", pageCom);
    expose("worldMapBtn", worldMapBtn);
    expose("closeBtn", closeBtn);
    expose("firstNote", firstNote);
    expose("fifthNote", fifthNote);
}

void MapGateMediator::initChildUI() {
    auto* view = viewContainer();
    if (!view) return;
    const double stageW = GameConst::STAGE_WIDTH, stageH = GameConst::STAGE_HEIGHT;
    auto bg = rt::skinPart(view, "bg", NAME);
    auto boarder = part<rt::DisplayObjectContainer>(view, "boarder");
    if (bg) {
        bg->setWidth(stageW);
        bg->setHeight(stageH);
    }
    // Without the boarder nothing below is built: no note container, no close button and no
    // listeners. createNote then returns early because noteContainer stays null.
    if (!boarder) return;
    if (auto background = part<rt::Sprite>(boarder.get(), "background")) {
        // The fill has alpha 0, so the rectangle is invisible but still gives the background an
        // area that receives taps between the drawn parts.
        background->graphics().beginFill(0, 0);
        background->graphics().drawRect(0, 0, HIT_W, HIT_H);
        background->graphics().endFill();
        // The chart spans the stage within a margin, whatever its width.
        if (auto chart = background->getChildByName("chart")) {
            chart->setWidth(stageW - 2 * CHART_MARGIN);
            chart->setHeight(stageH - 2 * CHART_MARGIN);
        }
    }
    worldMapBtn = rt::skinPart(boarder.get(), "worldMapBtn", NAME);
    pageCom = part<rt::DisplayObjectContainer>(boarder.get(), "pageCom");
    achievmentBtn0 = part<rt::MovieClip>(boarder.get(), "btn0");
    rewardBoard = part<rt::DisplayObjectContainer>(boarder.get(), "rewardBoard");
    if (pageCom) {
        preBtn = rt::skinPart(pageCom.get(), "preBtn", NAME);
        nextBtn = rt::skinPart(pageCom.get(), "nextBtn", NAME);
    }

    // Page buttons, world map, reward button, and the strip rule for every
    // other tap on the board.
    auto pageButton = [this](const std::shared_ptr<rt::DisplayObject>& button, int delta) {
        if (!button) return;
        // The area and page are read when the tap happens, not when the listener is added, so
        // delta applies to the page shown then. A step below page 1 or past the last page is
        // refused by changePage.
        boardListeners_.listen(*button, rt::MouseEvent::CLICK, [this, delta](rt::Event&) {
            send(EventConst::TASK_SEARCH_FOR_STOP);
            changePage(currentArea, currentPage + delta);
        });
    };
    pageButton(preBtn, -1);
    pageButton(nextBtn, 1);
    if (worldMapBtn)
        boardListeners_.listen(*worldMapBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            send(EventConst::HIDE_UI, std::string("WorldMapMediator"));
            // This map is asked to hide first and the world map opens 500 ms later. The timer
            // captures nothing of this board and sends through the facade, so it works whatever
            // has become of the board by then.
            rt::setTimeout(
                [] {
                    rt::Facade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_MAP_CONST));
                },
                WORLD_MAP_DELAY_MS);
        });
    if (achievmentBtn0)
        boardListeners_.listen(*achievmentBtn0, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // The button sits inside boarder, whose own click listener sets the strip by
            // rewardClaimable. If the tap went on to it, that listener would overrule what
            // rewardTap has just shown or hidden.
            e.stopPropagation();
            rewardTap();
        });
    boardListeners_.listen(*boarder, rt::MouseEvent::CLICK, [this](rt::Event&) { showRewardStrip(rewardClaimable()); });

    noteContainer = rt::make<rt::Sprite>();
    noteContainer->setName("noteContainer");
    // Index 1 puts the notes just above the lowest child of the boarder. The min keeps the index
    // valid when the boarder has no children, where only 0 can be used.
    boarder->addChildAt(noteContainer, std::min(1, boarder->numChildren()));
    // Moves the page controls to the top of the boarder, so that the notes cannot cover them.
    if (pageCom) boarder->setChildIndex(pageCom.get(), boarder->numChildren() - 1);

    if (achievmentBtn0) {
        achievmentBtn0->gotoAndStop(1);
        achievmentBtn0->setVisible(false);
        achievmentBtn0->setPosition(REWARD_X, REWARD_Y);
        achievmentBtn0->setButtonMode(true);
    }
    if (rewardBoard) {
        rewardBoard->setVisible(false);
        rewardBoard->setPosition(REWARD_X + 100, REWARD_Y);
        // The cells are made once and reused for every page; fillRewardStrip only changes their
        // data and visibility. Their x positions are 12, 68, 124, 180 and 236.
        for (int i = 0; i < REWARD_CELLS; ++i) {
            auto cell = rt::make<ItemView>(nullptr, true, 1);
            cell->setPosition(CELL_X + i * CELL_STEP, CELL_Y);
            cell->setVisible(false);
            rewardBoard->addChild(cell);
            rewardCells_.push_back(cell);
        }
    }

    closeBtn = rt::createSkin("mainUISwf", "WindowCloseSkin");
    // When the skin cannot be created, a plain 40 x 40 square takes its place, so the code below
    // can use closeBtn without a null test and the map can still be closed.
    if (!closeBtn) {
        auto standIn = rt::make<rt::Sprite>();
        standIn->graphics().beginFill(0x802020, 1);
        standIn->graphics().drawRect(0, 0, 40, 40);
        standIn->graphics().endFill();
        standIn->setButtonMode(true);
        closeBtn = standIn;
    }
    closeBtn->setName("gateMapClose");
    // Placed from the right edge by the button's own width, which must therefore be known by now:
    // the 40 wide square lands at stage width - 55.
    closeBtn->setPosition(stageW - closeBtn->width() - 15, 12);
    view->addChild(closeBtn);
    boardListeners_.listen(*closeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });
    if (nextBtn) nextBtn->setX(stageW - 28);
    // createNote reads this step, so it is set before the first page is built. A stage 960 wide
    // gives 85 + 320 / 5 = 149, which puts the sixth column at 65 + 5 x 149 = 810.
    step_ = columnStep(stageW);
}

void MapGateMediator::initAfterShow() {
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return;
    // Reopening the map on the same area keeps the page the player left it on; only a change of
    // area picks a page anew.
    if (gates->currentArea != currentArea) {
        const bool firstPage = currentArea == UNSHOWN;
        // The furthest page is chosen only for the very first showing, and only in the furthest
        // area. With maxArea 3 and maxPage 2, a first opening on area 3 shows page 2, while a
        // later switch to area 3 shows page 1.
        const int32_t page = firstPage && gates->currentArea == gates->maxArea ? gates->maxPage : 1;
        changePage(gates->currentArea, page);
    }
    if (closeBtn) closeBtn->setVisible(gates->maxNote > 4);
    rt::trace("MapGateMediator: area", currentArea, "page", currentPage, "with", notes_.size(), "gates");
}

bool MapGateMediator::changePage(int32_t area, int32_t page) {
    if (!hasComponent()) return false;
    if ((area == currentArea && page == currentPage) || page <= 0 ||
        page > int64_t(MapPageXmlUtild::getMaxPageByArea(area)))
        return false;
    auto gates = rt::find<MapGateProxy>();
    if (!gates) return false;
    // Stays true until the notes and the reward are rebuilt; task tracing reads it through
    // pageLoading.
    isLoading = true;
    // Both fields change before the redraws below: updataMapReward ignores any page that is not
    // the current one, and fillRewardStrip takes its items from these fields.
    currentArea = area;
    currentPage = page;
    if (pageCom)
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(pageCom->getChildByName("areaIDLabel")))
            label->setHtmlText("<b>" + StringTool::escapeHtml(MapPageXmlUtild::getMapPageName(area, page)) + "</b>");
    if (nextBtn) nextBtn->setVisible(gates->hasNextPage(area, page));
    if (preBtn) preBtn->setVisible(page > 1);
    createNote(gates->getMap(area, page));
    createSystemIcon(gates->getMapSystem(area, page));
    updataMapReward(area, page);
    fillRewardStrip();
    isLoading = false;
    return true;
}

void MapGateMediator::createNote(const std::vector<FieldVOPtr>& gates) {
    if (!hasComponent() || !noteContainer) return;
    // Old notes are destroyed before the list lets go of them, and taskNote_ is cleared below
    // because it may point to one of them. The task glow is thus not carried over to the new page;
    // displayTaskNoteEffect has to be called again.
    for (const auto& note : notes_) note->destroy();
    notes_.clear();
    noteContainer->removeChildren();
    taskNote_ = nullptr;
    auto proxy = rt::find<MapGateProxy>();
    const int32_t maxNote = proxy ? proxy->maxNote : 0;
    auto guide = rt::find<TaskGuideProxy>();
    const bool sweepOpen = guide && guide->hasOpen(NoteComponent::SWEEP_OPEN_INDEX);
    int slot = 0;
    for (size_t i = 0; i < gates.size(); ++i) {
        const FieldVOPtr& gate = gates[i];
        // A skipped record does not advance slot, so the grid has no gaps: difficulties 1, 2, 3
        // fill slots 0 and 1.
        if (!gate || (gate->diffcult != 1 && gate->diffcult != 3)) continue;
        // The state is written into the gate record itself, not into a copy, so it outlasts this
        // note.
        if (gate->id == GATE_4 && maxNote > 4) gate->state = 1;
        auto note = NoteComponent::create(*gate);
        note->setName("note" + std::to_string(gate->id));
        // slot / COLUMNS is an integer division made before the conversion to double, which gives
        // whole rows. Slot 7 is column 1 of row 1: x 65 + step, y 60 + 130 = 190.
        note->setPosition(SLOT_X + (slot % COLUMNS) * step_, SLOT_Y + double(slot / COLUMNS) * ROW_STEP);
        ++slot;
        note->sweepOpen = sweepOpen;
        note->onEnter = [this](const FieldVOPtr& g) { onEnterField(g); };
        note->onSweep = [this](const FieldVOPtr& g) { onSweep(g); };
        // The sweep flag and both callbacks are set before the record is handed over, since taking
        // the record draws the note.
        note->setNoteVo(gate);
        noteContainer->addChild(note);
        notes_.push_back(note);
        if (i == 0) firstNote = note;
        if (i == 4) fifthNote = note;
    }
}

void MapGateMediator::setNote(const FieldVOPtr& gate) {
    if (!gate) return;
    for (const auto& note : notes_)
        if (note->noteVo() && note->noteVo()->id == gate->id) {
            note->setNoteVo(gate);
            return;
        }
}

std::shared_ptr<NoteComponent> MapGateMediator::getNoteComponentByID(uint32_t gateId) const {
    for (const auto& note : notes_)
        if (note->noteVo() && note->noteVo()->id == gateId) return note;
    return nullptr;
}

// Finds the first note in display order whose gate is in state 1 with difficulty 1, 3 or 5, or
// null when the page has none.
std::shared_ptr<NoteComponent> MapGateMediator::currentGateNote() const {
    if (!noteContainer) return nullptr;
    for (const auto& child : noteContainer->children()) {
        auto note = std::dynamic_pointer_cast<NoteComponent>(child);
        if (!note || !note->noteVo()) continue;
        const FieldVO& g = *note->noteVo();
        if ((g.diffcult == 1 || g.diffcult == 3 || g.diffcult == 5) && g.state == 1) return note;
    }
    return nullptr;
}

void MapGateMediator::displayTaskNoteEffect(uint32_t gateId) {
    // Both possible holders of the logo are switched off before the new one is switched on, so the
    // target ends up lit even if it was one of them. When the gate is not on this page, taskNote_
    // becomes null and neither of them stays lit.
    if (auto current = currentGateNote()) current->currentLogoVisible(false);
    if (taskNote_) taskNote_->currentLogoVisible(false);
    taskNote_ = getNoteComponentByID(gateId);
    if (taskNote_) taskNote_->currentLogoVisible(true);
}

void MapGateMediator::onEnterField(const FieldVOPtr& gate) {
    if (clickBlock_ || !gate) return;
    // Gate 4 is handled before the tap block is set, so this path starts no timer and sends no
    // request to enter a field.
    if (gate->id == GATE_4) {
        send(EventConst::HIDE_UI, std::string("FightEndBoardOnFieldMediator"));
        hide();
        if (auto scene = rt::find<FieldSceneProxy>(); scene && scene->currentField) scene->currentField->id = GATE_4;
        return;
    }
    clickBlock_ = true;
    // The timer may fire after the board has been removed; the weak pointer then locks to null and
    // nothing is touched.
    std::weak_ptr<rt::Mediator> self = rt::find<MapGateMediator>();
    rt::setTimeout(
        [self] {
            if (auto board = std::dynamic_pointer_cast<MapGateMediator>(self.lock())) board->clickBlock_ = false;
        },
        CLICK_BLOCK_MS);
    // Only a gate in state 2 with a hero version offers the mode choice. The tap block is already
    // running here, so it covers this path as well as direct entry.
    if (gate->hasHero && gate->state == 2) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::MAP_GATE_SELECT_MODE_CONST, EventConst::MAP_GATE_SELECTED_INFO, *gate));
        return;
    }
    enterField(gate);
}

void MapGateMediator::enterField(const FieldVOPtr& gate) {
    if (!gate) return;
    send(PacketConst::CITY_TO_FIELD_S, *gate);
    send(EventConst::HIDE_UI, std::string("FightEndBoardOnFieldMediator"));
    send(EventConst::TASK_SEARCH_FOR_STOP);
}

void MapGateMediator::onSweep(const FieldVOPtr& gate) {
    if (auto sweep = rt::find<SweepState>("MopupBoardMediator"); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEP_RUNNING));
        return;
    }
    // Outside mode 1 the gate itself is swept. In mode 1 the hero version is a separate gate,
    // looked up by this gate's id as its father, and it is that gate's id which goes to the sweep
    // board.
    if (gate->mode != 1) {
        leaveForSweep(gate->id);
        return;
    }
    auto hero = FieldXmlUtild::createFieldByFatherID(gate->id);
    auto gates = rt::find<MapGateProxy>();
    if (hero && gates && gates->hasPassHero(hero->id)) {
        leaveForSweep(hero->id);
        return;
    }
    send(EventConst::SYSTEM_MESSAGE_ADD,
         StringTool::replace(ClientText::get(TEXT_HERO_NOT_PASSED), "{x}", hero ? hero->name : std::string()));
}

void MapGateMediator::leaveForSweep(uint32_t gateId) {
    auto city = rt::find<SceneGuideHooks>("CityMediator");
    // Leaving the field is requested unless the city mediator exists and reports that it is in its
    // scene; a missing city mediator counts as being in the field.
    if (!city || !city->inScene()) send(EventConst::OUT_FIELD);
    send(EventConst::HIDE_UI, std::string(NAME));
    // The other boards are cleared before the sweep board is requested, so the clearing does not
    // come after its opening. This map is hidden by its own notification above, as the clearing
    // leaves it alone.
    send(EventConst::REMOVE_ALLBOARD, BoardKeepList{});
    UIConstWrapper sweep(&GameConst::MOPUP_CONST, EventConst::MOPUP_TYPE_SET, std::vector<int32_t>{1, int32_t(gateId)});
    sweep.autoRemove = false;
    send(EventConst::SHOW_UI, std::move(sweep));
}

bool MapGateMediator::rewardClaimable() const {
    auto gates = rt::find<MapGateProxy>();
    return gates && !gates->getRewardHasGet(currentArea, currentPage) &&
           gates->getProgress(currentArea, currentPage) >= 100;
}

void MapGateMediator::showRewardStrip(bool show) {
    if (rewardBoard) rewardBoard->setVisible(show);
}

void MapGateMediator::rewardTap() {
    // Visibility is remembered before the strip is hidden. Testing it again afterwards would make
    // the last branch reopen a strip that this same tap had just closed. A claimable reward is
    // requested whether or not the strip was open.
    const bool wasShown = rewardBoard && rewardBoard->visible();
    if (wasShown) showRewardStrip(false);
    if (rewardClaimable()) {
        if (auto gates = rt::find<MapGateProxy>()) gates->getReward(currentArea, currentPage);
    } else if (!wasShown) {
        showRewardStrip(true);
    }
}

void MapGateMediator::fillRewardStrip() {
    if (!rewardBoard) return;
    const auto items = MapPageXmlUtild::getMapPageReward(currentArea, currentPage);
    // Items beyond the five cells are not drawn, and cells beyond the items are given null and
    // hidden.
    const size_t shown = std::min(items.size(), rewardCells_.size());
    // Each cell draws its item: picture, count and tip.
    for (size_t i = 0; i < rewardCells_.size(); ++i) {
        rewardCells_[i]->changeData(i < shown ? items[i] : nullptr);
        rewardCells_[i]->setVisible(i < shown);
    }
    if (auto bg = std::dynamic_pointer_cast<rt::DisplayObject>(rewardBoard->getChildByName("bg"))) {
        // The background fits the cells in use: 3 items give 12 + 3 x 56 + 12 = 192, all 5 give
        // 304.
        bg->setWidth(CELL_X + double(shown) * CELL_STEP + CELL_X);
        bg->setHeight(STRIP_H);
    }
}

void MapGateMediator::updataMapReward(int32_t area, int32_t page) {
    // Another page's answer leaves the shown page's button alone.
    if (!achievmentBtn0 || area != currentArea || page != currentPage) return;
    auto gates = rt::find<MapGateProxy>();
    // A progress of 99 keeps the button hidden, 100 shows it; a reward already taken hides it
    // whatever the progress.
    if (!gates || gates->getRewardHasGet(area, page) || gates->getProgress(area, page) < 100) {
        achievmentBtn0->setVisible(false);
        return;
    }
    achievmentBtn0->setVisible(true);
    achievmentBtn0->gotoAndStop(1);
    rewardGlow();
}

// The effect library is loaded on first need. The first call queues the load, calls made while it
// is pending only leave glowWanted_ set, and once the effect exists each call replays it at once.
void MapGateMediator::rewardGlow() {
    glowWanted_ = true;
    auto play = [this] {
        if (!rewardEffect_ || !achievmentBtn0) return;
        // Index 0 places the effect behind the button's other children.
        achievmentBtn0->addChildAt(rewardEffect_, 0);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rewardEffect_->getChildByName("effectMc")))
            clip->gotoAndPlay("play");
    };
    if (rewardEffect_) {
        play();
        return;
    }
    if (effectRequested_) return;
    effectRequested_ = true;
    std::weak_ptr<rt::Mediator> self = rt::find<MapGateMediator>();
    QueueLoadRequest load;
    load.queue = {EFFECT_LIBRARY};
    load.descID = 100;
    load.func = [self, play] {
        auto board = std::dynamic_pointer_cast<MapGateMediator>(self.lock());
        if (!board) return;
        board->rewardEffect_ =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(EFFECT_LIBRARY, EFFECT_CLASS));
        if (!board->rewardEffect_) return;
        // The effect lies inside the button, so it is closed to the mouse and does not become the
        // target of taps meant for the button.
        board->rewardEffect_->setMouseEnabled(false);
        board->rewardEffect_->setMouseChildren(false);
        board->rewardEffect_->setPosition(-181, -181);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(board->rewardEffect_->getChildByName("effectMc")))
            clip->gotoAndStop("stand");
        if (board->glowWanted_) play();
    };
    send(LoadBarNotes::QUEUE_LOAD, std::move(load));
}

void MapGateMediator::nextBtnVisible() {
    if (nextBtn) nextBtn->setVisible(true);
}

void MapGateMediator::unInit() {
    send(EventConst::ALLOW_HITTEST_CITY_DOOR, true);
    // The task note goes dark before the current gate's note is lit. Both can be the same note,
    // and the reverse order would leave it dark.
    if (taskNote_) taskNote_->currentLogoVisible(false);
    if (auto current = currentGateNote()) current->currentLogoVisible(true);
}

GAME_MEDIATOR(MapGateMediator)

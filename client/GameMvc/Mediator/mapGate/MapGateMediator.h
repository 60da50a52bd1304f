#pragma once
// The gate map ("MapGateMediator", GameConst::MAP_GATE_CONST, skin
// "mapGateSkin" of "mapGateSwf", a plain full-screen screen): one page of an
// area's gates as notes (NoteComponent) on a grid, the page name, the page
// buttons, the page reward button with its reward strip, the world map
// button and a close button the code makes (unnamed, so "REMOVE_ALLBOARD"
// leaves the board). All data comes from MapGateProxy.
//
// Skin children: `bg` (stretched to the stage), `boarder` holding
// `background` (the 983 x 635 hit area is drawn into it), `worldMapBtn`,
// `pageCom` (`preBtn`, `nextBtn`, the text field `areaIDLabel`), `btn0` (the
// page reward button, a clip held at frame 1) and `rewardBoard` (its
// background `bg`).
//
// Notes take grid slots in page order, difficulty 1 and 3 only: slot s at
// x 65 + (s mod 6) x step, y 60 + (s div 6) x 130, where the column step is
// 85 + (stage width - 640) / 5; a locked gate keeps its slot, invisible.
// A note tap enters the gate ("CITY_TO_FIELD_S", "HIDE_UI" of the field's
// pass board, "TASK_SEARCH_FOR_STOP") and blocks taps for 1000 ms; a passed
// gate with a hero version opens the mode choice instead; gate 4 only hides
// the board. The sweep button of a note leaves for the sweep board
// ("SHOW_UI" MOPUP_CONST with "MOPUP_TYPE_SET" [1, gate id]) unless a sweep
// runs (client text 6022) or the hero version is not passed (6025).
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/TraceTargets.h"
#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"
#include "rt/core/EventDispatcher.h"
#include "view/mapGate/NoteComponent.h"

class ItemView;
namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class MapGateMediator : public BaseUIMediator, public GateMapTrace {
public:
    static constexpr const char* NAME = "MapGateMediator";
    static constexpr const char* LIBRARY = "mapGateSwf";
    static constexpr const char* EFFECT_LIBRARY = "mapiconeffectSwf";
    static constexpr const char* EFFECT_CLASS = "skin_mapiconeffect";
    static constexpr uint32_t TEXT_SWEEP_RUNNING = 6022, TEXT_HERO_NOT_PASSED = 6025;
    static constexpr int32_t UNSHOWN = -9;
    static constexpr int REWARD_CELLS = 5;
    static constexpr double CLICK_BLOCK_MS = 1000, WORLD_MAP_DELAY_MS = 500;

    explicit MapGateMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The shown area and page (-9 until the first page is shown).
    int currentArea = UNSHOWN;
    int currentPage = UNSHOWN;
    bool isLoading = false;

    // Column step of the note grid at a stage width.
    static double columnStep(double stageWidth) { return 85 + (stageWidth - 640) / 5; }

    // Shows a page: refused before the board is built, for the page shown,
    // page 0 or a page beyond the area's page count.
    bool changePage(int32_t area, int32_t page);
    // Rebuilds the notes from gate records (nothing before the board is built).
    virtual void createNote(const std::vector<FieldVOPtr>& gates);
    // The map-system icons draw nothing.
    virtual void createSystemIcon(const std::vector<MapSystemVoPtr>& icons) { (void)icons; }
    void setProgress(uint32_t percent) { (void)percent; }
    // The first note showing a gate with this record's id takes the record
    // again (redrawn, tip registered).
    virtual void setNote(const FieldVOPtr& gate);
    // The page reward button: hidden once taken, shown with its glow when
    // the page is complete, else hidden.
    virtual void updataMapReward(int32_t area, int32_t page);
    // Shows the next-page button.
    virtual void nextBtnVisible();
    // The note of a gate on the shown page, or null.
    std::shared_ptr<NoteComponent> getNoteComponentByID(uint32_t gateId) const;
    // The task glow moves to that gate's note.
    void displayTaskNoteEffect(uint32_t gateId);
    // Enters a gate.
    void enterField(const FieldVOPtr& gate);
    // The sweep button of a gate (also the mode choice's): refuses while a
    // sweep runs, sweeps the hero version in hero mode once it is passed.
    void onSweep(const FieldVOPtr& gate);

    // ---- GateMapTrace (task tracing)
    bool gateMapOnStage() const override { return isStage(); }
    int32_t shownArea() const override { return currentArea; }
    int32_t shownPage() const override { return currentPage; }
    bool turnToPage(int32_t area, int32_t page) override { return changePage(area, page); }
    bool pageLoading() const override { return isLoading; }
    std::shared_ptr<NoteComponent> noteOfGate(uint32_t gateId) const override { return getNoteComponentByID(gateId); }
    void markTaskNote(uint32_t gateId) override { displayTaskNoteEffect(gateId); }

    const std::vector<std::shared_ptr<NoteComponent>>& notes() const { return notes_; }
    std::shared_ptr<NoteComponent> firstNote, fifthNote;
    std::shared_ptr<rt::DisplayObjectContainer> noteContainer;
    std::shared_ptr<rt::MovieClip> achievmentBtn0;
    std::shared_ptr<rt::DisplayObjectContainer> pageCom, rewardBoard;
    std::shared_ptr<rt::DisplayObject> worldMapBtn, closeBtn, preBtn, nextBtn;
    const std::vector<std::shared_ptr<ItemView>>& rewardCells() const { return rewardCells_; }
    bool clickBlocked() const { return clickBlock_; }

    void initAfterShow() override;

protected:
    void initChildUI() override;
    void unInit() override;

private:
    void onEnterField(const FieldVOPtr& gate);
    void leaveForSweep(uint32_t gateId);
    void rewardTap();
    bool rewardClaimable() const;
    void showRewardStrip(bool show);
    void fillRewardStrip();
    void rewardGlow();
    std::shared_ptr<NoteComponent> currentGateNote() const;

    std::vector<std::shared_ptr<NoteComponent>> notes_;
    std::shared_ptr<NoteComponent> taskNote_;
    std::vector<std::shared_ptr<ItemView>> rewardCells_;
    std::shared_ptr<rt::DisplayObjectContainer> rewardEffect_;
    bool effectRequested_ = false;
    bool glowWanted_ = false;
    bool clickBlock_ = false;
    double step_ = 85;
    rt::ListenerScope boardListeners_;
};

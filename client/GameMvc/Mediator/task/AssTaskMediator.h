#pragma once
// The assassination board ("AssTaskMediator", GameConst::ASSTASK_CONST,
// skin "AssTaskSkin" of "assTaskSwf", full-screen frame, title mobile
// client text 201): the accepted assassination tasks as a row of cards
// (AssTaskView), rebuilt at every showing (drawInfo).
//
// Skin children: `taskstate_mc` (the notice of no task, held at frame 1),
// `pageUpBtn`, `pagedownBtn`.
//
// The row (`box`) sits in the board's frame, (border height - 300) / 2 from
// its top; cards stand at y 50, each at the row's width so far. When a card
// first stands beyond the window width ((border width - 100) x the skin's
// horizontal scale), the window narrows to the cards that fit whole, the
// row gets a scroll window of that width and 300 high, centred on the
// border, and both page buttons show; each press slides the window by one
// card in 0.5 s, never past either end. A row that fits is centred.
//
// goAssassinateScene is the rule by which the task board's links and the
// tracker enter an assassination room; the board's own cards skip it (the
// board opens from the city only).
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/tween/Tween.h"

class AssTaskView;

class AssTaskMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "AssTaskMediator";
    static constexpr const char* LIBRARY = "assTaskSwf";
    static constexpr uint32_t TITLE_TEXT_ID = 201;  // mobile client text
    static constexpr uint32_t TEXT_NOT_IN_CITY = 497;
    static constexpr double CARD_Y = 50, ROW_START_Y = 100, WINDOW_HEIGHT = 300, SLIDE_SECONDS = 0.5;

    explicit AssTaskMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~AssTaskMediator() override;

    // Rebuilds the row from the store's accepted assassination tasks;
    // nothing before the board is built.
    void drawInfo();
    // The card of that task in the row, or null.
    std::shared_ptr<AssTaskView> getAssTaskViewById(int32_t taskId) const;
    // The scene rule for room s: nothing in that room already, notice 497
    // in a field or another room, else "GO_TO_ASSASSINATE_SCENE_S" with s.
    static void goAssassinateScene(int32_t sceneId);

    // The first card (the tutorial points at it).
    std::shared_ptr<AssTaskView> guideHead;
    std::shared_ptr<rt::Sprite> box;
    std::shared_ptr<rt::MovieClip> taskstate_mc;
    std::shared_ptr<rt::DisplayObject> pageUpBtn, pagedownBtn;
    double scrollRectWidth = 0;
    // The row's full width, and the window's while it scrolls (0 without).
    double rowWidth() const { return rowWidth_; }
    double windowWidth() const { return windowWidth_; }
    const std::vector<std::shared_ptr<AssTaskView>>& cards() const { return cards_; }

    void init() override;

protected:
    void initBoardUI() override;
    void setPosition() override;
    void unInit() override;

private:
    void removeCards();
    void page(int direction);
    rt::Rect borderRect() const;

    std::vector<std::shared_ptr<AssTaskView>> cards_;
    double rowWidth_ = 0, windowWidth_ = 0;
    rt::TweenHandle slide_;
    rt::ListenerScope listeners_;
};

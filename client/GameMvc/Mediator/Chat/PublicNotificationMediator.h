#pragma once
// The announcement banner of the main screen ("PublicNotificationSkin" of
// "publicNotificationSwf": noteText1, noteText2, closeBtn), 580 px wide at
// y 150, centred again at each resize. Two text fields scroll right to left
// 1 px a step, a step every 33 ms on the runtime clock while notes run:
// a field takes the next note of the queue when it is empty, entering at
// the other field's right edge plus 290 but never left of 580; a field is
// emptied once its text has left on the left and the other text's end has
// passed 290. When both are empty the banner starts again with the next
// notes or, with none, stops and hides.
//
// Notes of kinds ONE and ALL queue at the end, NOW_ONE and NOW_ALL at the
// front; at each showing a note's count drops by one and, unless it reached
// 0, the note goes back (ONE and NOW_ONE to the end, ALL and NOW_ALL to the
// front); a note that came with 0 or less shows without end. A note of
// position 3 adds its text as a system chat line at each showing. The
// queue holds at most `chat.maxBannerNotes` notes: past it the note at the
// end (the last to show) goes, with one line a flood.
//
// The close button hides the banner for 180000 ms: whether it shows is
// decided when it starts running, so a closed banner runs hidden (its notes
// are used up) until a run starts after that time. Only the close button
// takes taps. Notes that arrive before the banner is built wait for it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Proxy/Chat/PublicNotificationVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace rt {
class Sprite;
class TextField;
}  // namespace rt

class PublicNotificationMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "PublicNotificationMediator";
    static constexpr const char* LIBRARY = "publicNotificationSwf";
    static constexpr const char* SKIN = "PublicNotificationSkin";
    static constexpr const char* VIEW_NAME = "publicNotification";  // the banner's name on the display tree
    static constexpr int32_t NOTE_WIDTH = 580;
    static constexpr int32_t GAP = NOTE_WIDTH / 2;  // least room behind the text ahead
    static constexpr int32_t SPEED = 1;             // px a step
    static constexpr int32_t STEP_MS = 33;
    static constexpr int64_t hideTime = 180000;  // ms the close keeps it hidden
    static constexpr int32_t TEXT_PAD = 5;       // a field is its text's width and this
    static constexpr double Y = 150;
    static inline rt::Limit queueLimit{"chat.maxBannerNotes", 50};

    explicit PublicNotificationMediator(const std::string& name = NAME,
                                        std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~PublicNotificationMediator() override;

    // Loads the banner skin unless it is loaded, builds the banner into the
    // container and starts the notes waiting.
    virtual void startInit(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    // Queues a note; an idle banner starts at once.
    void addNote(const PublicNotificationVOPtr& note);
    // The close button's action.
    void close();

    // ---- state, for the screens that look
    struct Field {
        std::shared_ptr<rt::TextField> view;
        double x = 0;
        double width = 1;
        bool occupied = false;
        double right() const { return x + width; }
    };
    const std::deque<PublicNotificationVOPtr>& notes() const { return notes_; }
    const Field& field1() const { return fields_[0]; }
    const Field& field2() const { return fields_[1]; }
    bool built() const { return built_; }
    bool running() const { return !idle_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& banner() const { return banner_; }
    const std::shared_ptr<rt::DisplayObject>& closeBtn() const { return closeBtn_; }
    int64_t beginHideTime = -hideTime;

private:
    void build();
    void place();
    void reset();
    void start();
    void step();
    void takeNext();
    void placeText(const std::string& text);
    void empty(Field& field);
    void moveTo(Field& field, double x);
    void showByCloseRule();

    std::deque<PublicNotificationVOPtr> notes_;
    Field fields_[2];
    std::shared_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> banner_;
    std::shared_ptr<rt::Sprite> clip_;
    std::shared_ptr<rt::DisplayObject> closeBtn_;
    bool built_ = false;
    bool idle_ = true;
    bool asked_ = false;   // startInit has run
    bool closed_ = false;  // closed at least once
    rt::LimitNotice full_;
    rt::TimerScope ticks_;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

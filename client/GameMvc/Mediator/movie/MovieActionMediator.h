#pragma once
// The movie layer's owner, registered as "MovieActionMediator". The root
// screen mediator hands it the movie layer; the HUD build calls init(),
// which builds from bottom to top the backdrop holder, the actor layer, the
// text layer (ignores taps), the dialogue layer with the left speaker box
// (mirrored, x -80), the right speaker box and the narration box, the click
// hand, the alert and the hidden skip button, clips the layer with a mask
// over the whole screen, hides it and lays it out (again at every stage
// resize).
//
// The layer carries one full-screen text at a time (showText): a line in
// the top, centre or bottom style over an optional ARGB backdrop, shown at
// once or typed every 80 ms, held for its delay, removed at once or faded
// (opacity down 0.03 every 33 ms). Its removal reports "STEP_OVER" on the
// layer. "SHOW_SCREEN_MOVIE_FONT" shows the layer and such a text (top
// style, kept until hidden, no backdrop unless asked); "HIDE_SCREEN_MOVIE_FONT"
// clears the text layer and hides the whole layer.
//
// Every text gets a new serial: the typing, hold and fade timers of a text
// that another text or a clear has replaced are stopped, and a callback of
// theirs that still arrives finds another serial and does nothing.
//
// Playing (MovieSteps.cpp): PlayMovieCommand stages a movie and calls
// startAction(); next() starts each step by its type, a step's end
// ("STEP_OVER" on the layer) goes on by `auto`, a tap on the layer or
// "nextDialog" goes on when the step has ended, and the movie ends when the
// steps run out (hide(): the continuation is called once). Every started
// step gets a new serial; the one-shot timers of steps and the dialogue
// box's completion carry the serial of their step and do nothing once
// another step (or movie) has started, and a new step stops a narration
// line still typing, so a late end never ends a later step.
//
// The cast (MovieCast.cpp): PlayMovieCommand makes one scene actor per
// record of the script, in cast order, on the actor layer. Steps name an
// actor by its number: the first actor with that number in the actor
// layer's present order (depth sorting changes it). "move" turns, jumps or
// walks it (33 ms ticks at the actor's speed, 6 units), "frame" plays a
// label on it and ends at the label's end, speech on the left or right sets
// it speaking and takes its name and portrait, and `click` makes it a
// flickering tap target after the step's end. The actors are sorted by depth
// (y) after the cast is built, at every step's end and every 300 ms while
// actors walk. A walk goes on to its destination when a later step starts
// (a walk with `next` moves while the movie goes on) but reports its end
// only for the step that started it; clearing the layer stops every walk.
//
// A "music" step plays the sound at its `url`, a path under the resource
// root (an absolute path, an address with a scheme or one that climbs out
// with ".." plays nothing, with one diagnostic line), `repeat` times when
// that is 1 or more; each address is loaded once and kept.
//
// A step whose actor does not exist: "move" and "frame" end at once with
// one diagnostic line; speech on the left or right takes the name and
// portrait from the script's actor record; `click` is dropped with one
// diagnostic line, so the step goes on at the next tap anywhere. A "frame"
// step on an actor whose sheet is not shown yet, or whose sheet lacks the
// label, ends at once with one diagnostic line.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/LayerUser.h"
#include "VO/movie/MovieActionVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

namespace rt {
class TextField;
class Shape;
class Sound;
class SoundChannel;
}  // namespace rt
class MovieTextComponent;
class MovieAlert;
class MovieTalkComponent;
class GuideArrowComponent;
class Role;
class GeneralVO;

class MovieActionMediator : public rt::Mediator, public LayerUser {
public:
    static constexpr const char* NAME = "MovieActionMediator";
    static constexpr const char* STEP_OVER = "STEP_OVER";
    static constexpr double W = 1250;
    static constexpr double H = 480;
    static constexpr double TYPE_MS = 80;
    static constexpr double FADE_MS = 33;
    static constexpr double FADE_STEP = 0.03;
    static constexpr double FADE_END = 0.04;
    static constexpr const char* TARGET_BG_LIBRARY = "mainUISwf";
    static constexpr const char* TARGET_BG_CLASS = "targetBg";

    explicit MovieActionMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MovieActionMediator() override;

    // ---- LayerUser: the movie layer
    void setComponent(std::shared_ptr<rt::Sprite> layer) override;
    const std::shared_ptr<rt::Sprite>& component() const { return component_; }

    // Builds the layer's parts once; the layer is left hidden.
    virtual void init();
    bool built() const { return built_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Empties the backdrop and actor layers, hides the alert, the click hand
    // and the boxes, and takes the full-screen text away (its timers stop).
    void clear();
    void show();
    // Hides the layer and the skip button, clears, and calls a stored
    // continuation once.
    void hide();
    // Ends the movie in play for a new one: its steps, step timer,
    // narration and dialogue completion are dropped and its continuation
    // is forgotten uncalled; the layer is cleared and stays as it is.
    void stop();
    // Changes with every stop(): a load or scene wait of a replaced movie
    // finds another value and stages nothing.
    uint64_t movieSerial() const { return movieSerial_; }
    // Lays the parts out for the present stage size.
    void layout();

    // Shows one full-screen text (its removal reports "STEP_OVER").
    void showText(const std::string& text, uint32_t fontColor = 0xFFFFFF, const std::string& position = "center",
                  int32_t showType = 0, int32_t delay = 0, int32_t hideType = 0, bool isMask = false,
                  uint32_t backgroudColor = 0xFFFFFF);
    // What "HIDE_SCREEN_MOVIE_FONT" does.
    void hideScreenFont();

    std::function<void()> func;  // the continuation of the movie in play

    // ---- playing
    void setSteps(std::vector<MovieActionVOPtr> list) { steps_ = std::move(list); }
    const std::vector<MovieActionVOPtr>& steps() const { return steps_; }
    // Plays from the first step.
    void startAction();
    // The step interpreter: starts the step at the current position, or
    // ends the movie when none is left.
    void next();
    // Skips the run of "talk" steps after the current one.
    void skipTalk();
    // A tap that reached the layer.
    void layerTap(rt::Event& e);
    // Goes on when the current step has ended and waits for no tap on its
    // actor ("nextDialog" too).
    void askGoOn();
    const MovieActionVOPtr& curStep() const { return curStep_; }
    bool running() const { return running_; }
    size_t position() const { return pos_; }
    std::shared_ptr<GuideArrowComponent> arrow;

    // ---- the cast
    static constexpr double DEPTH_MS = 300;
    static constexpr double WALK_MS = 33;
    static constexpr double SCENE_WAIT_MS = 100;
    // Tries of the wait for a field or city scene before the movie plays on
    // without its picture (a minute).
    static constexpr int SCENE_WAIT_TRIES = 600;
    std::vector<std::shared_ptr<Role>> roles;  // in creation order
    // A scene actor of the record, on the actor layer and in the cast, at
    // the record's position and facing.
    std::shared_ptr<Role> createRole(const std::shared_ptr<GeneralVO>& record);
    // Puts an actor on top of the actor layer.
    void addRole(const std::shared_ptr<Role>& actor);
    // Actors with a `right` or `bottom` value keep that distance from the
    // right or bottom edge.
    void alignRole();
    // Orders the actors in the actor layer by y (lower on the screen: drawn
    // over).
    void sortRoleLevel();
    // The first actor of the actor layer with that number; null when none.
    std::shared_ptr<Role> roleByIndex(int32_t index) const;
    // Adds a background to the backdrop holder.
    void setSence(const std::shared_ptr<rt::DisplayObject>& background);
    // Runs `attempt` now and every 100 ms until it answers true, at most
    // SCENE_WAIT_TRIES times; then `giveUp`. Clearing the layer drops it.
    void waitForScene(std::function<bool()> attempt, std::function<void()> giveUp);
    bool waitingForScene() const { return sceneWaitTimer_.running(); }
    bool speaking() const { return speaking_; }
    bool depthTimerRunning() const { return depthTimer_.running(); }
    size_t walksInProgress() const { return walks_.size(); }

    // ---- parts (built by init)
    std::shared_ptr<rt::Sprite> bgLayer, roleLayer, textLayer, dialogLayer;
    std::shared_ptr<MovieTalkComponent> leftTalk, rightTalk;
    std::shared_ptr<MovieTextComponent> textCom;
    std::shared_ptr<rt::DisplayObject> clickHand, skipBtn;
    std::shared_ptr<MovieAlert> alert;
    std::shared_ptr<rt::Shape> maskShape;
    // The full-screen text's fields by style, made on first use and kept.
    std::shared_ptr<rt::TextField> topText, centerText, bottomText;
    std::shared_ptr<rt::DisplayObject> targetBg;
    // The text being shown (its serial changes with every text).
    uint64_t textSerial() const { return textSerial_; }
    bool textTimersRunning() const { return typeTimer_.running() || holdTimer_.running() || fadeTimer_.running(); }

private:
    void stopTextTimers();
    void clearTextLayer();
    std::shared_ptr<rt::TextField> styleField(const std::string& position);
    void placeText(const std::shared_ptr<rt::TextField>& field, const std::string& position);
    void endText(const std::shared_ptr<rt::TextField>& field, int32_t delay, int32_t hideType, uint64_t serial);
    void removeText(const std::shared_ptr<rt::TextField>& field, int32_t hideType, uint64_t serial);
    void fadeTick(const std::shared_ptr<rt::TextField>& field, uint64_t serial);
    void reportStepOver();
    void onStepOver(rt::Event& e);
    void startStep(MovieActionVOPtr step);
    void speak(const MovieActionVOPtr& step);
    void arrowStep(const MovieActionVOPtr& step);
    void shake();
    void stopStepTimers();
    void hideBoxes();
    void musicStep(const MovieActionVOPtr& step);
    void moveStep(const MovieActionVOPtr& step);
    void frameStep(const MovieActionVOPtr& step);
    void walk(const std::shared_ptr<Role>& actor, const MovieActionVOPtr& step, double tx, double ty);
    void stopWalk(const Role* actor);
    void startDepthTimer();
    void stopDepthTimer();
    void clearCast();
    void highlight(const std::shared_ptr<Role>& actor, bool on);
    std::shared_ptr<Role> actorOf(rt::Event& e) const;
    std::pair<double, double> boxSize() const;

    std::shared_ptr<rt::Sprite> component_;
    bool built_ = false;
    uint64_t textSerial_ = 0;
    rt::TimerScope typeTimer_, holdTimer_, fadeTimer_;
    std::vector<MovieActionVOPtr> steps_;
    size_t pos_ = 0;
    MovieActionVOPtr curStep_;
    bool running_ = false;
    uint64_t stepSerial_ = 0;
    uint64_t movieSerial_ = 0;
    rt::TimerScope stepTimer_, shakeTimer_;
    int shakeTicks_ = 0;
    double shakeX_ = 0, shakeY_ = 0;
    rt::ListenerScope listeners_;
    bool speaking_ = false;
    rt::TimerScope depthTimer_, sceneWaitTimer_;
    std::map<const Role*, rt::TimerScope> walks_;  // one walk an actor
    rt::ListenerScope frameListeners_;
    std::shared_ptr<Role> flickering_;
    // The sounds of "music" steps by address, kept for the whole run, and
    // the channel each last played on.
    struct StepSound {
        std::shared_ptr<rt::Sound> sound;
        std::shared_ptr<rt::SoundChannel> channel;
    };
    std::map<std::string, StepSound> sounds_;
};

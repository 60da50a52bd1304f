#pragma once
// The dialogue box, registered as "TalkMediator": the strip at the bottom of
// the screen in which characters speak, alone on the talk layer (above the
// boards and the tutorial). "SHOW_TALK" (ShowTalkCmd) builds it on first
// use from the class "talkSkin" of "talkSwf" and hands it one line or a
// list of lines.
//
// Skin: "bottom" holding "lNameLabel", "lDescText", "selectText",
// "selectText1" to "selectText3", "mouseMc", "redoText" and "right";
// "right" holding "rNameLabel", "rDescText", "skipBtn" and "quitBtn".
// "bottom" stands on the stage's bottom edge and "right" at its right edge,
// again after every resize. Two portrait holders lie above the skin, the
// left one at the left edge and the right one at the right edge, on the top
// edge of "bottom"; one shows at a time.
//
// A line's text is typed one character every 40 ms on the runtime clock: a
// tag is jumped whole (the field shows the unfinished tag, which the text
// renderer drops, and the tag itself the tick after), so n plain
// characters are complete (n + 1) x 40 ms after the line starts. A "<"
// without a ">" after it stops the typing with one diagnostic line; a tap
// still shows the whole text. A tap while typing shows the whole text and
// the choices; a tap after it moves on; the lines of a list follow one
// another, and after the last one the box leaves the talk layer and the
// callback runs (with no choice).
//
// The kind of a line (TalkKind) decides the skip button: a tutorial line
// sends "SKIP_TALK", a movie line "SKIP_TALK_MOVIE", any other kind calls
// back; a line with choices has no skip button. Choices: at most three are
// shown, only those written as "event:" links answer a tap (with their
// index), quit answers 3.
//
// A callback is called once: it is dropped before it runs, so a dialogue
// the callback starts keeps its own. The choices are cleared before the
// callback for the same reason, and when a new line replaces a line whose
// choices show (they would otherwise hold the box).
//
// List flags (a single line keeps those of the last list): auto2 moves each
// line on the moment it is typed; isEffect fades the right holder in over
// 10 s at every portrait; auto shows each line whole and moves on 1500 ms
// later (a tap moves on at once; a line with choices waits for its answer);
// with auto and auto2 the box takes no taps at all.
//
// The player's name (a server text) is escaped wherever it enters the
// markup: for an empty speaker name and for the first "{p0}" of a text.
//
// Portraits are named loaders of the loader list: "role_icon" + the
// player's skin id for 0, "npc_icon" + (17 x 100 + GameConst::GirlLv) for
// 17, "npc_icon" + the number otherwise. One still loading for a side is
// paused and unloaded when the side asks for another (unless it is the
// portrait placed last); a load that ends after its side moved on is not
// placed. A number the list does not name shows no portrait.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/TalkVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class AssetLoader;
class BitmapData;
class DisplayObjectContainer;
class Sprite;
class TextField;
}  // namespace rt

class TalkMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "TalkMediator";
    static constexpr const char* SKIN_CLASS = "talkSkin";
    static constexpr double TYPE_MS = 40;
    static constexpr double AUTO_MS = 1500;
    static constexpr double EFFECT_SECONDS = 10;
    static constexpr size_t MAX_CHOICES = 3;
    static constexpr int32_t GIRL_IMG = 17;
    static constexpr uint32_t SELECT_TEXT = 10;  // client text: the choices' caption
    static constexpr uint32_t REDO_TEXT = 4401;  // client text: the tap hint
    static constexpr const char* ROLE_ICON = "role_icon";
    static constexpr const char* NPC_ICON = "npc_icon";
    static constexpr const char* MARKUP_ERROR = "任务对话描述代码填写不标准引发的错误";

    enum Side { LEFT = 0, RIGHT = 1 };

    // The flags of a list.
    struct ListFlags {
        bool auto_ = false;
        bool auto2 = false;
        bool isEffect = false;
    };

    explicit TalkMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TalkMediator() override;

    // Binds the skin and builds the box (once). False, with one diagnostic
    // line naming what the skin lacks, when it cannot be used.
    bool build(std::shared_ptr<rt::DisplayObject> skin);
    // Built from a skin with every child.
    bool usable() const { return usable_; }

    // Shows a list: its lines replace the queue, the flags and the callback
    // are stored.
    void setMultiTalk(const std::vector<TalkVOPtr>& lines, TalkCallback callback, ListFlags flags);
    // Shows one line; its kind is `kind` when above 0, else the line's own.
    // A callback given replaces the stored one; lines still queued follow.
    void setOneTalk(const TalkVO& line, TalkCallback callback = {}, int32_t kind = 0);

    // The portrait loader name of a line's roleImg (0 or above).
    static std::string portraitName(int32_t roleImg);
    static Side sideOf(const std::string& align);

    // ---- state, for the tutorial and the tests
    int32_t sType() const { return sType_; }
    bool typing() const { return typing_; }
    const std::vector<std::string>& selectArr() const { return selectArr_; }
    size_t queued() const { return talkArr_.size(); }
    bool listening() const { return tapsOn_; }
    const ListFlags& flags() const { return flags_; }
    // The field being typed into (null before the first text).
    rt::TextField* currentField() const { return current_; }
    const std::shared_ptr<rt::Sprite>& holder(Side side) const { return holders_[side]; }
    const std::string& portraitOf(Side side) const { return sides_[side].name; }
    const std::string& lastPlaced() const { return lastPlaced_; }

    // ---- the skin's children
    std::shared_ptr<rt::DisplayObjectContainer> bottom, right;
    std::shared_ptr<rt::TextField> lNameLabel, lDescText, rNameLabel, rDescText, selectText, redoText;
    std::array<std::shared_ptr<rt::TextField>, MAX_CHOICES> choiceTexts;
    std::shared_ptr<rt::DisplayObject> mouseMc, skipBtn, quitBtn;

protected:
    void resizeHandle(rt::Event*) override;

private:
    struct PortraitSide {
        std::string name;                          // the loader asked for last
        std::shared_ptr<rt::AssetLoader> pending;  // still loading
        int32_t xScale = 1;
        rt::ListenerScope listeners;
    };

    bool wire();
    void layout();
    void nextTalk();
    void listenTaps();
    void stopTaps();
    void tapped(rt::Event& e);
    void skip();
    void choose(int32_t choice);
    void clearChoices();
    void endDialogue(TalkCallback::Choice choice);
    void removeBox();

    void showText(const std::string& name, std::string text, Side side);
    void typeTick();
    void stopTyping();
    void showWhole();
    void showSelect();

    void loadPortrait(const std::string& name, Side side, int32_t xScale);
    void placePortrait(Side side, const std::string& name, const std::shared_ptr<rt::BitmapData>& picture,
                       int32_t xScale);

    bool usable_ = false;
    std::deque<TalkVO> talkArr_;
    TalkCallback callBackFun_;
    ListFlags flags_;
    int32_t sType_ = 0;
    std::vector<std::string> selectArr_;

    std::u32string desc_;  // the text being typed
    size_t strNum_ = 0;    // the cursor
    bool typing_ = false;  // the text is not shown whole yet
    rt::TextField* current_ = nullptr;
    rt::Timer typer_{TYPE_MS};
    rt::Timer autoTimer_{AUTO_MS, 1};

    std::array<std::shared_ptr<rt::Sprite>, 2> holders_;
    std::array<PortraitSide, 2> sides_;
    std::string lastPlaced_;

    rt::ListenerScope timers_;
    rt::ListenerScope taps_;
    bool tapsOn_ = false;
};

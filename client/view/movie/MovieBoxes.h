#pragma once
// The movie player's boxes, each over a skin of the "movieSwf" library whose
// children are found by name: the narration box (MovieTextComponent, class
// "MovieTextComSkin"), the alert (MovieAlert, "alertSkin") and the two
// speaker boxes (MovieTalkComponent, "MovieTalkLeftSkin" and
// "MovieTalkRightSkin"). They talk to the player through two bubbling
// events: "STEP_OVER" ends the current step, "nextDialog" asks to go on.
// A skin that lacks a child leaves that part out.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/movie/MovieLineTyper.h"

namespace rt {
class TextField;
}

namespace MovieEvents {
inline constexpr const char* STEP_OVER = "STEP_OVER";
inline constexpr const char* NEXT = "nextDialog";
inline constexpr const char* LIBRARY = "movieSwf";
// Client text of the continue hint.
inline constexpr int REDO_TEXT = 4401;
}  // namespace MovieEvents

// The narration box: types the text of centred speech steps, the line
// growing from the left edge of its final, centred place. "{p0}" is shown
// as written.
class MovieTextComponent : public rt::Sprite {
public:
    static constexpr const char* SKIN_CLASS = "MovieTextComSkin";
    static constexpr double PERIOD_MS = MovieLineTyper::PERIOD_MS;

    // Over a new skin of the library; null (with the registry's line) when
    // the library lacks it.
    static std::shared_ptr<MovieTextComponent> create();
    static std::shared_ptr<MovieTextComponent> create(std::shared_ptr<rt::DisplayObject> skin);

    // Types the text and shows the box; "STEP_OVER" once it is all shown.
    void talk(const std::string& text);
    // While typing nothing; otherwise "nextDialog". A tap event goes no
    // further.
    void clickHandle(rt::Event* tap = nullptr);
    // Stops a line still typing; it reports no end.
    void stop() { typer_.cancel(); }
    // The background's width; the tap cue and the hint keep to its right.
    void setWidth(double w) override;
    // The label shows the value in bold.
    void setText(const std::string& value);
    // The label shows the text, centred in the background.
    void preText(const std::string& text);

    const MovieLineTyper& typer() const { return typer_; }
    std::shared_ptr<rt::DisplayObject> backgroundSp, mouseMc;
    std::shared_ptr<rt::TextField> labelText, redoText;

    MovieTextComponent();

private:
    void centreLabel();
    MovieLineTyper typer_;
};

// The alert of alert steps: the message and a confirm button labelled with
// client text 220, whose tap hides the alert, ends the step and goes no
// further.
class MovieAlert : public rt::Sprite {
public:
    static constexpr const char* SKIN_CLASS = "alertSkin";
    static constexpr int YES_TEXT = 220;

    static std::shared_ptr<MovieAlert> create();
    static std::shared_ptr<MovieAlert> create(std::shared_ptr<rt::DisplayObject> skin);

    void show(const std::string& html);
    // What a tap on the confirm button does.
    void confirm(rt::Event* tap = nullptr);

    std::shared_ptr<rt::TextField> descTxt;
    std::shared_ptr<rt::DisplayObject> yesBtn;

private:
    rt::ListenerScope listeners_;
};

// A speaker box. The player places the left one mirrored and the right one
// plain, keeps them hidden and routes taps of side speech to them. Side
// speech is shown by the dialogue box, so no line is ever given to a
// speaker box: it has no line of its own to type or portrait to load, and
// every tap answers "nextDialog".
class MovieTalkComponent : public rt::Sprite {
public:
    static constexpr const char* NEXT = MovieEvents::NEXT;
    static constexpr const char* LEFT_SKIN = "MovieTalkLeftSkin";
    static constexpr const char* RIGHT_SKIN = "MovieTalkRightSkin";
    static constexpr double SCALE_TO_X = 477;

    static std::shared_ptr<MovieTalkComponent> create(const std::string& skinClass, bool mirrored = false);
    static std::shared_ptr<MovieTalkComponent> create(std::shared_ptr<rt::DisplayObject> skin, bool mirrored = false);

    // "nextDialog"; a tap event goes no further.
    void clickHandle(rt::Event* tap = nullptr);

    bool mirrored() const { return mirrored_; }
    std::shared_ptr<rt::TextField> nameTxt, descText, redoText;
    std::shared_ptr<rt::DisplayObject> icon;
    double offsetX = 0;

    MovieTalkComponent();

private:
    bool mirrored_ = false;
    rt::ListenerScope listeners_;
};

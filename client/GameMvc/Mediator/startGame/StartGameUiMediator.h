#pragma once
// The start quote screen: a black backdrop over the whole stage, on top of
// the root, on which a random quote and its speaker are typed one character
// every 50 ms; it fades its text out and removes itself (and its mediator,
// "StartGameUiMediator") when the quote is complete or the player taps it.
//
// The quotes come from the loader "startGameUiXml" (loaded first when it has
// not been). A quote is chosen only while LoginProxy::isFirst holds (before
// the first scene of the run). Without a quote (none chosen, none in the
// file, or the file cannot be loaded) the screen closes at once rather than
// leave the backdrop over the game.
//
// Closing: every 35 ms, the first 10 ticks wait, then each lowers the
// text's opacity by 0.05; at 0.05 or lower the view and the mediator go.
// Texts: HTML text, bold, white, 34 pixels, leading 16; the body after eight
// spaces, the speaker after "—" (the dash alone when the quote names no
// speaker). Typing counts the characters shown, not those of the markup.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/mvc/Facade.h"

namespace rt {
class Sprite;
class TextField;
class AssetLoader;
}  // namespace rt

class StartGameUiMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "StartGameUiMediator";
    static constexpr const char* LOADER = "startGameUiXml";
    // The screen layer manager, whose view is the root.
    static constexpr const char* LAYERS = "GameUIMediator";
    static constexpr double TYPE_MS = 50;
    static constexpr double FADE_MS = 35;

    explicit StartGameUiMediator(std::string name = NAME);
    ~StartGameUiMediator() override;

    void show();
    // The view (the backdrop with the text container).
    const std::shared_ptr<rt::Sprite>& component() const { return view_; }
    const std::shared_ptr<rt::TextField>& bodyText() const { return bodyText_; }
    const std::shared_ptr<rt::TextField>& speakerText() const { return speakerText_; }
    const std::shared_ptr<rt::Sprite>& textContainer() const { return textBox_; }
    bool typing() const { return typeTimer_.running(); }
    bool closing() const { return fadeTimer_.running(); }

private:
    void quoteReady();
    void layout(const std::string& body, const std::string& speaker);
    void typeOne();
    void tap();
    void close();
    void fadeTick();
    void remove();
    void stopTyping();

    std::shared_ptr<rt::Sprite> view_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::Sprite> textBox_;
    std::shared_ptr<rt::TextField> bodyText_;
    std::shared_ptr<rt::TextField> speakerText_;
    // One field typed out: its whole HTML and how many characters it shows.
    struct Typed {
        std::string html;
        int length = 0;
    };
    static void showTyped(rt::TextField& field, const Typed& typed, int shown);

    Typed body_, speaker_;
    int typed_ = 0;
    rt::TimerScope typeTimer_;
    rt::TimerScope fadeTimer_;
    int fadeTicks_ = 0;
    std::shared_ptr<rt::AssetLoader> loader_;
    rt::ListenerScope listeners_;
    rt::ListenerScope loaderListeners_;
};

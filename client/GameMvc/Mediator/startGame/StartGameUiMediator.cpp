/*
 * Plays the quote screen as a chain of steps: show places the view and waits for the loader,
 * quoteReady picks a quote and lays it out, typeTimer_ drives typeOne, and fadeTimer_ drives
 * fadeTick until remove. Once the view is up, the ways out, failures included, lead through close,
 * so the fade is the single path to removal. The two timers take turns: typing stops before close
 * starts the fade.
 */
#include "GameMvc/Mediator/startGame/StartGameUiMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "xmlUtils/StartGameUiUtild.h"

namespace {

std::shared_ptr<rt::TextField> quoteField() {
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.bold = true;
    format.color = 0xffffff;
    format.size = 34;
    format.leading = 16;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

}  // namespace

StartGameUiMediator::StartGameUiMediator(std::string name) : rt::Mediator(std::move(name)) {
    view_ = rt::make<rt::Sprite>();
    view_->setName("startGameUi");
    backdrop_ = rt::make<rt::Sprite>();
    textBox_ = rt::make<rt::Sprite>();
    textBox_->setMouseChildren(false);
    bodyText_ = quoteField();
    speakerText_ = quoteField();
    textBox_->addChild(bodyText_);
    textBox_->addChild(speakerText_);
    view_->addChild(backdrop_);
    view_->addChild(textBox_);
    setViewComponent(view_);
}

StartGameUiMediator::~StartGameUiMediator() { stopTyping(); }

void StartGameUiMediator::show() {
    auto layers = rt::find<rt::Mediator>(LAYERS);
    auto* main = layers ? dynamic_cast<rt::DisplayObjectContainer*>(layers->viewComponent().get()) : nullptr;
    // Without the root container nothing is placed or loaded, and the mediator stays as it was.
    if (!main) return;
    main->addChild(view_);
    auto& g = backdrop_->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    g.endFill();
    listeners_.listen(*view_, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });

    loader_ = rt::AssetQueue::get().findLoader(LOADER);
    if (!loader_) {
        rt::trace("StartGameUiMediator: the loader list has no", LOADER);
        close();
        return;
    }
    // A loader that has already finished is used directly instead of waiting for its event.
    if (loader_->completed()) {
        quoteReady();
        return;
    }
    // Both listeners stand before load() is called, so no result can be missed; whichever comes
    // first clears both.
    loaderListeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) {
        loaderListeners_.clear();
        quoteReady();
    });
    loaderListeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) {
        loaderListeners_.clear();
        rt::trace("StartGameUiMediator: the quotes cannot be loaded");
        close();
    });
    loader_->load();
}

void StartGameUiMediator::quoteReady() {
    auto login = rt::find<LoginProxy>();
    if (!login || !login->isFirst()) {
        close();
        return;
    }
    StartGameUiUtild::setXml(loader_->xml());
    auto talk = StartGameUiUtild::getRandomTalk();
    if (!talk) {
        close();
        return;
    }
    layout("        " + talk->body, "—" + talk->speaker);
    typeTimer_.every(TYPE_MS, [this] { typeOne(); });
}

// Measures and places both fields with their full text, then empties them, so nothing shifts while
// the text is typed.
void StartGameUiMediator::layout(const std::string& body, const std::string& speaker) {
    textBox_->setAlpha(1);
    const double width = GameConst::STAGE_WIDTH, height = GameConst::STAGE_HEIGHT;
    bodyText_->setWordWrap(true);
    bodyText_->setMultiline(true);
    bodyText_->setWidth(width * 2 / 3);
    bodyText_->setAutoSize(rt::AutoSize::Left);
    bodyText_->setHtmlText(body);
    bodyText_->setX((width - bodyText_->width()) / 2);
    // This comes to half the stage height - text height - 30: the body ends 30 above the middle,
    // and a body 100 high starts 130 above it. The speaker, 50 below the body, starts 20 under the
    // middle.
    bodyText_->setY((height - bodyText_->height()) / 2 - (bodyText_->height() / 2 + 30));
    speakerText_->setAutoSize(rt::AutoSize::Left);
    speakerText_->setHtmlText(speaker);
    speakerText_->setX(bodyText_->x() + bodyText_->width() - 30 - speakerText_->width());
    speakerText_->setY(bodyText_->y() + bodyText_->height() + 50);
    // The lengths must be read before the fields are emptied below; they count the characters
    // shown.
    body_ = {body, bodyText_->length()};
    speaker_ = {speaker, speakerText_->length()};
    bodyText_->setText("");
    speakerText_->setText("");
    typed_ = 0;
}

// Sets the whole markup and then cuts the tail of the shown text, so a tag is never split:
// "<b>ab</b>" with 1 shown leaves a bold "a".
void StartGameUiMediator::showTyped(rt::TextField& field, const Typed& typed, int shown) {
    field.setHtmlText(typed.html);
    if (shown < field.length()) field.replaceText(shown, field.length(), "");
}

// One counter runs through both fields. With a body of 20 characters and a speaker of 5, tick 21
// shows the speaker's first character and tick 25 completes the text and starts closing.
void StartGameUiMediator::typeOne() {
    ++typed_;
    if (typed_ <= body_.length) {
        showTyped(*bodyText_, body_, typed_);
    } else if (typed_ <= body_.length + speaker_.length) {
        showTyped(*speakerText_, speaker_, typed_ - body_.length);
    }
    if (typed_ >= body_.length + speaker_.length) {
        stopTyping();
        close();
    }
}

void StartGameUiMediator::stopTyping() { typeTimer_.stop(); }

void StartGameUiMediator::tap() {
    // Ignores taps while the quotes are still loading, when there is no text to complete.
    if (!typing()) return;
    stopTyping();
    bodyText_->setHtmlText(body_.html);
    speakerText_->setHtmlText(speaker_.html);
    close();
}

void StartGameUiMediator::close() {
    listeners_.clear();
    // A fade under way goes on; starting again would reset its wait.
    if (fadeTimer_.running()) return;
    fadeTicks_ = 0;
    fadeTimer_.every(FADE_MS, [this] { fadeTick(); });
}

void StartGameUiMediator::fadeTick() {
    if (++fadeTicks_ <= 10) return;
    textBox_->setAlpha(textBox_->alpha() - 0.05);
    // The small tolerance absorbs the rounding of repeated subtraction, which could otherwise cost
    // one more step. Ten waiting ticks and 19 steps make 29 ticks, about 1015 ms.
    if (textBox_->alpha() <= 0.05 + 1e-9) remove();  // 19 steps from 1
}

void StartGameUiMediator::remove() {
    // The timer's callback uses this object, so it is stopped before the mediator is given up.
    fadeTimer_.stop();
    if (view_->parent()) view_->parent()->removeChild(view_.get());
    // The facade holds the last reference: nothing may run after this.
    facade().removeMediator(getMediatorName());
}

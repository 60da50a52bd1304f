/*
 * Builds the movie layer's display tree and runs its full-screen text. setComponent() must come
 * before init(), which does nothing without a layer. A text passes from showText() through
 * placeText() and endText() to removeText() or fadeTick(), and finishes in reportStepOver(), whose
 * bubbling event the layer's listener hands to onStepOver(). textSerial_ ties these stages
 * together: clearTextLayer() raises it, and a later stage that carries an older value returns
 * without touching the layer. hide() and stop() both drop the running step, but they treat the
 * continuation in func differently.
 */
#include "GameMvc/Mediator/movie/MovieActionMediator.h"

#include <cmath>

#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "tool/IosTool.h"
#include "view/movie/MovieBoxes.h"

namespace {

constexpr double SPEAKER_LEFT_X = -80;
// With a box height of 480 both speaker boxes stand at y 328.
constexpr double SPEAKER_ABOVE_BOTTOM = 152;
constexpr double SKIP_RIGHT = 20, SKIP_BOTTOM = 10;
// A logical width of 1250 puts the left edge of a top text at x 822, and its background 3 units
// higher than the text.
constexpr double TOP_FROM_RIGHT = 428, TOP_BG_ABOVE = 3;

// `colour` is just the field's first colour, since showText() puts its fontColor over it; x is
// missing because placeText() works it out from the width.
struct TextStyle {
    double size;
    uint32_t colour;
    bool glow;
    double y;
};

// A name other than "top" or "center" gets the bottom style. styleField() picks its field by the
// same fallback, so the two must stay in step.
TextStyle styleOf(const std::string& position) {
    if (position == "top") return {18, 0xFFDE00, true, 265};
    if (position == "center") return {36, 0xFFFFFF, false, 280};
    return {30, 0xFFFFFF, true, 550};
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty: an empty pattern matches everywhere and the loop would
// not end.
std::string replaceEvery(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Empty while the proxy or the player's own general is absent; "{p0}" then simply disappears from
// the text.
std::string playerName() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).name : std::string();
}

// Can still be null when the layer is on no stage and GameConst::stage is unset, so callers test
// the result.
rt::Stage* stageOf(const std::shared_ptr<rt::Sprite>& layer) {
    if (layer && layer->stage()) return layer->stage();
    return GameConst::stage;
}

void removeAllChildren(rt::DisplayObjectContainer& layer) { layer.removeChildren(); }

}  // namespace

MovieActionMediator::MovieActionMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

// The timer callbacks capture `this`, so they must not outlive the object.
MovieActionMediator::~MovieActionMediator() {
    stopTextTimers();
    stopStepTimers();
}

void MovieActionMediator::setComponent(std::shared_ptr<rt::Sprite> layer) { component_ = std::move(layer); }

// built_ is raised before anything is made, so a second call adds no duplicate parts or listeners.
void MovieActionMediator::init() {
    if (built_ || !component_) return;
    built_ = true;
    auto& layer = *component_;
    bgLayer = rt::make<rt::Sprite>();
    roleLayer = rt::make<rt::Sprite>();
    textLayer = rt::make<rt::Sprite>();
    // Both flags are needed: this one covers the layer itself, the next one the fields in it. Taps
    // can then reach the actors underneath.
    textLayer->setMouseEnabled(false);
    textLayer->setMouseChildren(false);
    dialogLayer = rt::make<rt::Sprite>();
    layer.addChild(bgLayer);
    layer.addChild(roleLayer);
    layer.addChild(textLayer);
    layer.addChild(dialogLayer);

    // Without the library the six skinned parts stay null, which is why later code tests each of
    // them before use; actors and full-screen texts still work.
    if (!rt::skinLibrary(MovieEvents::LIBRARY)) {
        rt::trace("MovieActionMediator: the library", MovieEvents::LIBRARY,
                  "is not loaded; the movie boxes are left out");
    } else {
        leftTalk = MovieTalkComponent::create(MovieTalkComponent::LEFT_SKIN, true);
        rightTalk = MovieTalkComponent::create(MovieTalkComponent::RIGHT_SKIN);
        textCom = MovieTextComponent::create();
        clickHand = rt::createSkin(MovieEvents::LIBRARY, "clickHandSkin");
        alert = MovieAlert::create();
        skipBtn = rt::createSkin(MovieEvents::LIBRARY, "skipButtonSkin");
    }
    if (leftTalk) {
        // Set once here because it does not depend on the stage; the right box's x follows the
        // width and is set in layout().
        leftTalk->setX(SPEAKER_LEFT_X);
        dialogLayer->addChild(leftTalk);
    }
    if (rightTalk) dialogLayer->addChild(rightTalk);
    if (textCom) dialogLayer->addChild(textCom);
    // These go on the layer itself, above the dialogue layer, and the skip button comes last so
    // that nothing in this list covers it.
    for (const auto& part : {clickHand, std::shared_ptr<rt::DisplayObject>(alert), skipBtn}) {
        if (!part) continue;
        part->setVisible(false);
        layer.addChild(part);
    }
    for (const auto& box : {std::shared_ptr<rt::DisplayObject>(leftTalk), std::shared_ptr<rt::DisplayObject>(rightTalk),
                            std::shared_ptr<rt::DisplayObject>(textCom)}) {
        if (box) box->setVisible(false);
    }
    if (skipBtn) {
        listeners_.listen(*skipBtn, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Without this the click would bubble on to the layer's own CLICK listener and also
            // count as a tap on the movie.
            e.stopPropagation();
            hide();
        });
    }
    // The event is dispatched on the text layer and arrives here by bubbling.
    listeners_.listen(layer, STEP_OVER, [this](rt::Event& e) { onStepOver(e); });
    listeners_.listen(layer, MovieEvents::NEXT, [this](rt::Event&) { askGoOn(); });
    listeners_.listen(layer, rt::MouseEvent::CLICK, [this](rt::Event& e) { layerTap(e); });

    // The shape is still empty here; layout() draws its rectangle and draws it anew at each
    // resize.
    maskShape = rt::make<rt::Shape>();
    layer.addChild(maskShape);
    layer.setMask(maskShape);
    if (rt::Stage* st = stageOf(component_)) {
        listeners_.listen(*st, rt::Event::RESIZE, [this](rt::Event&) { layout(); });
    }
    layer.setVisible(false);
    layout();
}

std::vector<std::string> MovieActionMediator::listNotificationInterests() const {
    return {EventConst::SHOW_SCREEN_MOVIE_FONT, EventConst::HIDE_SCREEN_MOVIE_FONT, EventConst::SKIP_TALK_MOVIE};
}

void MovieActionMediator::handleNotification(const rt::Notification& note) {
    if (const auto* font = note.body(EventConst::SHOW_SCREEN_MOVIE_FONT)) {
        // Needed before the text because an earlier hideScreenFont() may have left the whole layer
        // invisible.
        show();
        showText(font->body, font->fontColor, font->position, font->showType, font->delay, font->hideType, font->isMask,
                 font->backgroudColor);
    } else if (note.is(EventConst::HIDE_SCREEN_MOVIE_FONT)) {
        hideScreenFont();
    } else if (note.is(EventConst::SKIP_TALK_MOVIE)) {
        skipTalk();
    }
}

// Two measures are in use: speaker boxes and alert follow the stage size capped at W by H, while
// narration box, skip button and mask follow the logical width and the full H. A stage of 1000 by
// 600 gives a box of 1000 by 480, so the right speaker stands at x 1000, y 328.
void MovieActionMediator::layout() {
    if (!component_) return;
    rt::Stage* st = stageOf(component_);
    const double screenW = st ? st->stageWidth() : GameConst::BASE_STAGE_WIDTH;
    const double screenH = st ? st->stageHeight() : GameConst::BASE_STAGE_HEIGHT;
    const double logicalW = GameConst::STAGE_WIDTH > 0 ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH;
    const double boxW = screenW < W ? screenW : W;
    const double boxH = screenH < H ? screenH : H;
    if (maskShape) {
        auto& g = maskShape->graphics();
        g.clear();
        g.beginFill(0x000000);
        // The mask is enlarged by the inverse of the point scale: at 0.5 the factor is 2 and the
        // height of 480 is drawn as 960. A scale of 0 or less counts as 1, which also avoids a
        // division by zero.
        const double toScreen = IosTool::pointScale > 0 ? 1 / IosTool::pointScale : 1;
        g.drawRect(0, 0, logicalW * toScreen, H * toScreen);
        g.endFill();
    }
    if (rightTalk) rightTalk->setX(boxW);
    for (const auto& box : {leftTalk, rightTalk}) {
        if (box) box->setY(boxH - SPEAKER_ABOVE_BOTTOM);
    }
    if (alert) alert->setPosition(std::floor((boxW - alert->width()) / 2), std::floor((boxH - alert->height()) / 2));
    if (textCom) {
        textCom->setWidth(logicalW);
        textCom->setY(H - textCom->height());
    }
    if (skipBtn) skipBtn->setPosition(logicalW - SKIP_RIGHT, H - SKIP_BOTTOM);
    alignRole();
}

void MovieActionMediator::show() {
    if (component_) component_->setVisible(true);
}

// State, timers and parts are settled before the continuation runs, so it finds no step in play.
// The step list and position are left as they are.
void MovieActionMediator::hide() {
    curStep_ = nullptr;
    running_ = false;
    ++stepSerial_;
    stopStepTimers();
    if (component_) component_->setVisible(false);
    if (skipBtn) skipBtn->setVisible(false);
    clear();
    if (func) {
        // func is moved out and emptied before the call, so a continuation that stores a new func
        // for another movie keeps it, and a nested hide() cannot call the old one twice.
        auto done = std::move(func);
        func = nullptr;
        done();
    }
}

void MovieActionMediator::stop() {
    ++movieSerial_;
    curStep_ = nullptr;
    steps_.clear();
    pos_ = 0;
    running_ = false;
    ++stepSerial_;
    stopStepTimers();
    hideBoxes();
    func = nullptr;
    clear();
}

void MovieActionMediator::clear() {
    // Runs before the actor layer is emptied, so walks, flicker and listeners end while the actors
    // are still in place.
    clearCast();
    if (bgLayer) removeAllChildren(*bgLayer);
    if (roleLayer) removeAllChildren(*roleLayer);
    if (alert) alert->setVisible(false);
    clearTextLayer();
    if (clickHand) {
        clickHand->setVisible(false);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(clickHand.get())) clip->gotoAndStop(1);
    }
    for (const auto& box : {std::shared_ptr<rt::DisplayObject>(leftTalk), std::shared_ptr<rt::DisplayObject>(rightTalk),
                            std::shared_ptr<rt::DisplayObject>(textCom)}) {
        if (box) box->setVisible(false);
    }
}

// Reports no "STEP_OVER" and leaves func, the current step and the cast alone.
void MovieActionMediator::hideScreenFont() {
    clearTextLayer();
    if (component_) component_->setVisible(false);
}

// ---- full-screen text

void MovieActionMediator::stopTextTimers() {
    typeTimer_.stop();
    fadeTimer_.stop();
    holdTimer_.stop();
}

// The serial and the timers come before the null test, so a pending callback is cut off even when
// there is no layer yet. Opacity is restored because a fade may have been broken off halfway.
void MovieActionMediator::clearTextLayer() {
    ++textSerial_;
    stopTextTimers();
    if (!textLayer) return;
    removeAllChildren(*textLayer);
    textLayer->setAlpha(1);
    textLayer->graphics().clear();
}

std::shared_ptr<rt::TextField> MovieActionMediator::styleField(const std::string& position) {
    // A reference to the member, so the field made below is stored in it and reused by later texts
    // of that style.
    std::shared_ptr<rt::TextField>& field = position == "top"      ? topText
                                            : position == "center" ? centerText
                                                                   : bottomText;
    if (!field) {
        const TextStyle style = styleOf(position);
        field = rt::make<rt::TextField>();
        rt::TextFormat format;
        format.font = "_sans";
        format.size = style.size;
        format.color = style.colour;
        format.bold = true;
        format.align = rt::TextAlign::Left;
        field->setDefaultTextFormat(format);
        // Lets the field's width follow its text, which placeText() relies on for centring.
        field->setAutoSize(rt::AutoSize::Left);
        field->setSelectable(false);
        field->setMouseEnabled(false);
        if (style.glow) field->setFilters({FilterEffect::blackGlowFilter()});
        field->setY(style.y);
    }
    return field;
}

void MovieActionMediator::showText(const std::string& text, uint32_t fontColor, const std::string& position,
                                   int32_t showType, int32_t delay, int32_t hideType, bool isMask,
                                   uint32_t backgroudColor) {
    if (!textLayer) return;
    clearTextLayer();
    // Read after clearTextLayer() has raised it; read earlier, it would make this text's own
    // callbacks look outdated.
    const uint64_t serial = textSerial_;
    if (isMask) {
        auto& g = textLayer->graphics();
        // The top byte is the opacity: 0x80000000 gives black at 128/255, about half, while the
        // default 0xFFFFFF has a top byte of 0 and so draws a fully transparent backdrop.
        g.beginFill(backgroudColor & 0xFFFFFF, double(backgroudColor >> 24) / 255.0);
        g.drawRect(0, 0, W, H);
        g.endFill();
    }
    auto field = styleField(position);
    if (position == "top") {
        if (!targetBg) targetBg = rt::createSkin(TARGET_BG_LIBRARY, TARGET_BG_CLASS);
        // Added before the field, so it lies behind the text.
        if (targetBg) textLayer->addChild(targetBg);
    }
    const std::string shown = replaceEvery(text, "{p0}", playerName());
    rt::TextFormat format = field->defaultTextFormat();
    format.color = fontColor;
    // Set before the text, because a default format applies to text assigned afterwards.
    field->setDefaultTextFormat(format);
    field->setHtmlText(shown);
    placeText(field, position);
    if (showType == 0) {
        textLayer->addChild(field);
        // With delay 0 and hideType 0 the text is taken away again and "STEP_OVER" is reported
        // before showText() returns.
        endText(field, delay, hideType, serial);
    } else if (showType == 1) {
        field->setHtmlText("");
        textLayer->addChild(field);
        // Counts bytes, not characters, and is shared so that it survives from tick to tick. A
        // two-byte character takes it from 0 to 2 in one tick.
        auto count = std::make_shared<size_t>(0);
        typeTimer_.every(TYPE_MS, [this, field, shown, count, delay, hideType, serial, position] {
            if (serial != textSerial_) return;
            ++*count;
            // Whole UTF-8 characters: continuation bytes go with their lead byte.
            while (*count < shown.size() && (static_cast<unsigned char>(shown[*count]) & 0xC0) == 0x80) ++*count;
            field->setHtmlText(shown.substr(0, *count));
            // The width grows with each character, so a centred line must be placed again.
            placeText(field, position);
            // An empty text also gets past this test, on the first tick, and ends normally.
            if (*count < shown.size()) return;
            // Stopped before endText(), which may report the end at once; a following text could
            // then start this same timer, and a later stop would kill it.
            typeTimer_.stop();
            endText(field, delay, hideType, serial);
        });
    }
    // Any other showType shows nothing and never ends.
}

// Top text keeps a fixed distance from the right edge and takes its background along. Other text
// is centred on whole units: width 301 in 1250 gives 474.5, cut to 474.
void MovieActionMediator::placeText(const std::shared_ptr<rt::TextField>& field, const std::string& position) {
    const double logicalW = GameConst::STAGE_WIDTH > 0 ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH;
    if (position == "top") {
        field->setX(logicalW - TOP_FROM_RIGHT);
        if (targetBg) targetBg->setPosition(field->x(), field->y() - TOP_BG_ABOVE);
    } else {
        field->setX(std::trunc((logicalW - field->width()) / 2));
    }
}

// A positive delay holds the text for that many milliseconds, 0 removes it now, and a negative one
// keeps it until the text layer is cleared.
void MovieActionMediator::endText(const std::shared_ptr<rt::TextField>& field, int32_t delay, int32_t hideType,
                                  uint64_t serial) {
    if (delay > 0) {
        holdTimer_.after(delay, [this, field, hideType, serial] { removeText(field, hideType, serial); });
    } else if (delay == 0) {
        removeText(field, hideType, serial);
    }
}

// A hideType other than 0 or 1 leaves the text standing and reports nothing.
void MovieActionMediator::removeText(const std::shared_ptr<rt::TextField>& field, int32_t hideType, uint64_t serial) {
    if (serial != textSerial_ || !textLayer) return;
    if (hideType == 0) {
        field->setHtmlText("");
        if (field->parent() == textLayer.get()) textLayer->removeChild(field);
        textLayer->graphics().clear();
        textLayer->setAlpha(1);
        // Comes last, since a listener may show the next text on this layer at once and any later
        // cleanup would hit that text.
        reportStepOver();
    } else if (hideType == 1) {
        fadeTimer_.every(FADE_MS, [this, field, serial] { fadeTick(field, serial); });
    }
}

// The whole layer fades, backdrop included. From opacity 1 it takes about 33 ticks of 0.03 to fall
// below 0.04, roughly 1.1 seconds.
void MovieActionMediator::fadeTick(const std::shared_ptr<rt::TextField>& field, uint64_t serial) {
    if (serial != textSerial_) return;
    textLayer->setAlpha(textLayer->alpha() - FADE_STEP);
    if (textLayer->alpha() >= FADE_END) return;
    fadeTimer_.stop();
    field->setHtmlText("");
    if (field->parent() == textLayer.get()) textLayer->removeChild(field);
    if (targetBg && targetBg->parent() == textLayer.get()) textLayer->removeChild(targetBg);
    textLayer->graphics().clear();
    // The layer is reused, so the next text would otherwise start almost invisible.
    textLayer->setAlpha(1);
    reportStepOver();
}

// The second argument makes the event bubble up to the movie layer, where init() listens. The move
// and frame steps report their end through here too.
void MovieActionMediator::reportStepOver() {
    if (textLayer) textLayer->dispatchEvent(STEP_OVER, true);
}

GAME_MEDIATOR(MovieActionMediator)

/*
 * Plays story and tutorial dialogue in a box at the bottom of the stage, with a portrait on the
 * left or right. build() must succeed before any line shows; setMultiTalk then queues lines, and
 * nextTalk passes them one by one to setOneTalk, which sets portrait, name and choices and starts
 * the typing. Taps, the auto timer and the end of typing drive nextTalk until the queue is empty.
 * The box is then taken off the talk layer and the stored callback gets the choice, or no value
 * when none was made. Portraits load separately, so a late picture never holds up the text.
 */
#include "GameMvc/Mediator/TalkMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "rt/tween/Tween.h"
#include "tool/ClientTextSeam.h"
#include "tool/NestObjTool.h"
#include "tool/StringTool.h"

namespace {

constexpr double NAME_SIZE = 20;
// Where the left name and text stand with and without choices.
constexpr double LEFT_NAME_X = 141, LEFT_TEXT_X = 144;
constexpr double CHOICE_NAME_X = 12, CHOICE_TEXT_X = 15;

std::shared_ptr<GeneralInfosProxy> generals() { return rt::find<GeneralInfosProxy>(); }

// The player's name as markup: a server text, escaped.
std::string playerName() {
    // Null proxy and null general both give an empty name. The escaping matters because the result
    // goes into fields through setHtmlText.
    auto proxy = generals();
    return proxy && proxy->selfGeneral() ? StringTool::escapeHtml(coreOf(*proxy->selfGeneral()).name) : std::string();
}

// The text with its first "{p0}" replaced by the player's name.
std::string withPlayerName(std::string text) {
    if (const auto at = text.find("{p0}"); at != std::string::npos) text.replace(at, 4, playerName());
    return text;
}

// A child that is absent, has another type or has a null parent counts as missing: its name is
// added to the list and null is returned. The caller can so look up the whole tree before it
// judges the skin.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<rt::DisplayObjectContainer>& parent, const char* name,
                           std::vector<std::string>& missing) {
    auto child = parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
    if (!child) missing.emplace_back(name);
    return child;
}

}  // namespace

TalkMediator::TalkMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(name, std::move(view)) {
    timers_.listen(typer_, rt::TimerEvent::TIMER, [this](rt::Event&) { typeTick(); });
    timers_.listen(autoTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) { nextTalk(); });
}

TalkMediator::~TalkMediator() = default;

// ---- building

bool TalkMediator::build(std::shared_ptr<rt::DisplayObject> skin) {
    // With a component already set, the stored verdict is returned and the new skin is ignored.
    if (hasComponent()) return usable_;
    if (!skin) return false;
    // initUI comes first because wire() reads the skin back through viewComponent().
    initUI(std::move(skin));
    usable_ = wire();
    if (usable_) initBeforeShow();
    return usable_;
}

// Finds every field before it changes one, so a bad skin is left untouched and a single trace
// names all that is lacking. A missing parent takes its children with it: without "right", the
// trace also lists rNameLabel, rDescText, skipBtn and quitBtn.
bool TalkMediator::wire() {
    auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    std::vector<std::string> missing;
    bottom = childOf<rt::DisplayObjectContainer>(view, "bottom", missing);
    lNameLabel = childOf<rt::TextField>(bottom, "lNameLabel", missing);
    lDescText = childOf<rt::TextField>(bottom, "lDescText", missing);
    selectText = childOf<rt::TextField>(bottom, "selectText", missing);
    for (size_t i = 0; i < MAX_CHOICES; ++i) {
        const std::string field = "selectText" + std::to_string(i + 1);
        choiceTexts[i] = childOf<rt::TextField>(bottom, field.c_str(), missing);
    }
    mouseMc = childOf<rt::DisplayObject>(bottom, "mouseMc", missing);
    redoText = childOf<rt::TextField>(bottom, "redoText", missing);
    right = childOf<rt::DisplayObjectContainer>(bottom, "right", missing);
    rNameLabel = childOf<rt::TextField>(right, "rNameLabel", missing);
    rDescText = childOf<rt::TextField>(right, "rDescText", missing);
    skipBtn = childOf<rt::DisplayObject>(right, "skipBtn", missing);
    quitBtn = childOf<rt::DisplayObject>(right, "quitBtn", missing);
    if (!missing.empty()) {
        std::string names;
        for (const auto& m : missing) names += (names.empty() ? "" : ", ") + m;
        rt::trace("TalkMediator: the skin", SKIN_CLASS, "lacks", names + "; the dialogue box cannot show");
        return false;
    }

    // Both name labels get the left label's format, with only the size changed.
    rt::TextFormat format = lNameLabel->defaultTextFormat();
    format.size = NAME_SIZE;
    lNameLabel->setDefaultTextFormat(format);
    rNameLabel->setDefaultTextFormat(format);
    for (auto& holder : holders_) {
        holder = rt::make<rt::Sprite>();
        holder->setMouseChildren(false);
        view->addChild(holder);
    }
    holders_[LEFT]->setName("leftRole");
    holders_[RIGHT]->setName("rightRole");

    // Decoded to whole characters first, so that the cut after three cannot split a multi-byte
    // one. A shorter caption is taken whole.
    const std::u32string caption = rt::utf8::decode(ClientText::get(SELECT_TEXT));
    selectText->setText(rt::utf8::encode(caption.substr(0, 3)) + ":");
    selectText->setVisible(false);
    for (auto& field : choiceTexts) {
        field->setText("");
        field->setVisible(false);
    }
    redoText->setHtmlText("<b>" + ClientText::get(REDO_TEXT) + "</b>");
    quitBtn->setVisible(false);
    layout();
    return true;
}

// The holders stand on the box's top edge, at the stage's left and right borders; placePortrait
// draws upward from there. With a stage height of 600 and a box 150 high, that edge is at 451.
void TalkMediator::layout() {
    if (!bottom || !right) return;
    const double stageWidth = double(GameConst::STAGE_WIDTH);
    const double bottomY = double(GameConst::STAGE_HEIGHT) - bottom->height() + 1;
    bottom->setY(bottomY);
    holders_[LEFT]->setPosition(0, bottomY);
    holders_[RIGHT]->setPosition(stageWidth, bottomY);
    right->setX(stageWidth - right->width());
}

// A resize can arrive before build() has filled the fields, hence the check.
void TalkMediator::resizeHandle(rt::Event*) {
    if (usable_) layout();
}

// ---- lines

TalkMediator::Side TalkMediator::sideOf(const std::string& align) {
    // Any other value, the empty string included, means the right side.
    return align == "l" || align == "left" ? LEFT : RIGHT;
}

// Image 0 stands for the player and uses the skin id of their own general, or 0 when there is
// none. GIRL_IMG is followed by the level in two digits, so a GirlLv of 3 ends the name in 03.
// Other numbers are used as they are.
std::string TalkMediator::portraitName(int32_t roleImg) {
    if (roleImg == 0) {
        auto proxy = generals();
        const int32_t skin = proxy && proxy->selfGeneral() ? skinIdOf(*proxy->selfGeneral()) : 0;
        return ROLE_ICON + std::to_string(skin);
    }
    if (roleImg == GIRL_IMG) return NPC_ICON + std::to_string(GIRL_IMG * 100 + GameConst::GirlLv);
    return NPC_ICON + std::to_string(roleImg);
}

// Replaces whatever was queued, and the earlier callback goes without being called. The lines are
// copied and null entries dropped; an empty list ends at once, taking the box away and calling the
// callback.
void TalkMediator::setMultiTalk(const std::vector<TalkVOPtr>& lines, TalkCallback callback, ListFlags flags) {
    if (!usable_) return;
    talkArr_.clear();
    for (const auto& line : lines)
        if (line) talkArr_.push_back(*line);
    callBackFun_ = std::move(callback);
    flags_ = flags;
    if (flags_.auto_ && flags_.auto2) stopTaps();  // such a list takes no taps at all
    listenTaps();
    nextTalk();
}

void TalkMediator::nextTalk() {
    autoTimer_.reset();
    if (!talkArr_.empty()) {
        // Taken out of the queue before it is played, so the reference handed to setOneTalk does
        // not depend on the queue's contents.
        const TalkVO line = std::move(talkArr_.front());
        talkArr_.pop_front();
        setOneTalk(line);
        return;
    }
    stopTyping();
    removeBox();
    stopTaps();
    if (callBackFun_) {
        flags_.auto_ = false;
        endDialogue(std::nullopt);
    }
}

void TalkMediator::setOneTalk(const TalkVO& line, TalkCallback callback, int32_t kind) {
    if (!usable_) return;
    autoTimer_.reset();
    // A positive kind from the caller wins over the line's own type. skip() later reads the result
    // to decide how the dialogue ends.
    sType_ = kind > 0 ? kind : line.sType;
    quitBtn->setVisible(false);
    skipBtn->setVisible(sType_ != TALK_CHOICES);
    // Lines from the queue come without a callback, so the one given to setMultiTalk stays until
    // the end.
    if (callback) callBackFun_ = std::move(callback);
    listenTaps();

    const Side side = sideOf(line.align);
    // A negative image number leaves the portraits as they are.
    if (line.roleImg >= 0) {
        if (flags_.isEffect) {
            // An earlier fade still running would fight the new one over the same alpha.
            rt::Tween::killTweensOf(holders_[RIGHT]);
            holders_[RIGHT]->setAlpha(0);
            rt::Tween::to(holders_[RIGHT], EFFECT_SECONDS, {{"alpha", 1}});
        }
        loadPortrait(portraitName(line.roleImg), side, line.xScale);
    }
    const std::string name = line.name.empty() ? playerName() : line.name;

    // The choices of a line this one replaces go, or they would hold the box.
    clearChoices();
    // "Yes|No" gives two entries. They are only stored here; showSelect puts them up once the text
    // is complete.
    selectArr_ = line.select.empty() ? std::vector<std::string>{} : StringTool::split(line.select, "|");
    const bool choices = !selectArr_.empty();
    lNameLabel->setX(choices ? CHOICE_NAME_X : LEFT_NAME_X);
    lDescText->setX(choices ? CHOICE_TEXT_X : LEFT_TEXT_X);
    redoText->setVisible(!choices);
    mouseMc->setVisible(!choices);

    if (!line.talk.empty()) showText(name, line.talk, side);
}

void TalkMediator::showText(const std::string& name, std::string text, Side side) {
    text = withPlayerName(std::move(text));
    for (auto* field : {lNameLabel.get(), rNameLabel.get(), lDescText.get(), rDescText.get()}) field->setText("");
    (side == LEFT ? lNameLabel : rNameLabel)->setHtmlText("<b>" + name + "</b>");
    // typeTick and showWhole write to this field, so it must be set before either runs.
    current_ = (side == LEFT ? lDescText : rDescText).get();

    stopTyping();
    // Held as whole characters, so strNum_ can cut at any index without breaking the encoding.
    desc_ = rt::utf8::decode(text);
    strNum_ = 0;
    typing_ = true;
    if (flags_.auto_) {
        // Whole at once; the next line follows unless this one asks.
        showWhole();
        if (selectArr_.empty()) autoTimer_.start();
        return;
    }
    typer_.start();
}

// Each tick shows the first strNum_ characters, then counts up. The count starts at 0, so "Hi"
// takes three ticks: empty, "H", "Hi". At a "<" the index jumps to the matching ">", so a tag is
// not typed out letter by letter.
void TalkMediator::typeTick() {
    if (strNum_ < desc_.size() && desc_[strNum_] == U'<') {
        const size_t close = desc_.find(U'>', strNum_);
        if (close == std::u32string::npos) {
            // Only the timer stops; typing_ stays true, which is what makes the next tap go to
            // showWhole instead of the next line.
            typer_.reset();
            rt::trace("TalkMediator:", MARKUP_ERROR, "(a \"<\" without \">\" at character", strNum_,
                      "); a tap shows the whole text");
            return;
        }
        strNum_ = close;
    }
    current_->setHtmlText(rt::utf8::encode(desc_.substr(0, strNum_)));
    ++strNum_;
    if (strNum_ >= desc_.size() + 1) {
        typer_.reset();
        typing_ = false;
        showSelect();
        // Must stay last: nextTalk may load another line into the typing state or end the
        // dialogue.
        if (flags_.auto2) nextTalk();
    }
}

void TalkMediator::stopTyping() { typer_.reset(); }

// Leaves the same state as typing to the end, choices included, but does not move on to the next
// line.
void TalkMediator::showWhole() {
    stopTyping();
    typing_ = false;
    if (current_) current_->setHtmlText(rt::utf8::encode(desc_));
    showSelect();
}

// Entries beyond MAX_CHOICES are not shown, and fields without an entry are blanked.
void TalkMediator::showSelect() {
    if (selectArr_.empty()) return;
    selectText->setVisible(true);
    quitBtn->setVisible(true);
    for (size_t i = 0; i < MAX_CHOICES; ++i) {
        auto& field = choiceTexts[i];
        if (i < selectArr_.size()) {
            field->setHtmlText(selectArr_[i]);
            field->setVisible(true);
        } else {
            field->setText("");
            field->setVisible(false);
        }
    }
}

// ---- taps

void TalkMediator::listenTaps() {
    // setOneTalk calls this for every line. Without tapsOn_ a second listener would be added, and
    // one tap would advance twice.
    if (tapsOn_ || (flags_.auto_ && flags_.auto2) || !viewComponent()) return;
    taps_.listen(*viewComponent(), rt::MouseEvent::CLICK, [this](rt::Event& e) { tapped(e); });
    tapsOn_ = true;
}

void TalkMediator::stopTaps() {
    taps_.clear();
    tapsOn_ = false;
}

// The order decides: skip and quit come before the choices, and a tap during typing completes the
// text before another one moves on.
void TalkMediator::tapped(rt::Event& e) {
    const auto* target = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (skipBtn->visible() && NestObjTool::isObject(target, skipBtn.get())) {
        skip();
        return;
    }
    if (quitBtn->visible() && NestObjTool::isObject(target, quitBtn.get())) {
        choose(TalkCallback::QUIT);
        return;
    }
    // The first choice field serves as the sign that choices are up, since showSelect shows it
    // whenever there is an entry and clearChoices hides it.
    if (choiceTexts[0]->visible()) {
        for (size_t i = 0; i < MAX_CHOICES; ++i) {
            // An entry counts as an answer only if its text contains "event"; a tap on another one
            // does nothing. The callback gets the index from 0, so the second choice gives 1.
            if (i < selectArr_.size() && NestObjTool::isObject(target, choiceTexts[i].get()) &&
                selectArr_[i].find("event") != std::string::npos) {
                choose(int32_t(i));
                return;
            }
        }
        return;  // the box waits for an answer
    }
    if (typing_) {
        showWhole();
        return;
    }
    nextTalk();
}

void TalkMediator::skip() {
    stopTyping();
    autoTimer_.reset();
    removeBox();
    talkArr_.clear();
    stopTaps();
    // Tutorial and movie dialogues report the skip by notification and their callback is not
    // called here. Other kinds end through the callback, with no choice.
    if (sType_ == TALK_TUTORIAL) {
        send(EventConst::SKIP_TALK);
    } else if (sType_ == TALK_MOVIE) {
        send(EventConst::SKIP_TALK_MOVIE);
    } else {
        flags_.auto_ = false;
        endDialogue(std::nullopt);
    }
}

void TalkMediator::choose(int32_t choice) {
    autoTimer_.reset();
    removeBox();
    stopTaps();
    // Done before the callback runs, because the callback may open a new line whose choices would
    // otherwise be wiped.
    clearChoices();
    endDialogue(choice);
}

void TalkMediator::clearChoices() {
    selectText->setVisible(false);
    quitBtn->setVisible(false);
    for (auto& field : choiceTexts) {
        field->setText("");
        field->setVisible(false);
    }
    selectArr_.clear();
}

void TalkMediator::endDialogue(TalkCallback::Choice choice) {
    // Moved out and emptied before the call, so a callback that starts another dialogue can store
    // its own without it being cleared afterwards.
    const TalkCallback callback = std::move(callBackFun_);
    callBackFun_ = {};
    callback(choice);
}

void TalkMediator::removeBox() {
    const auto& view = viewComponent();
    auto layers = rt::find<MainMediator>();
    // Only a box that hangs in the talk layer is removed, so a repeated call does nothing.
    if (!view || !layers || view->parent() != layers->talkLayer()) return;
    layers->removeTalk();
}

// ---- portraits

void TalkMediator::loadPortrait(const std::string& name, Side side, int32_t xScale) {
    for (auto& holder : holders_) holder->setVisible(false);
    holders_[side]->setVisible(true);
    PortraitSide& s = sides_[side];
    s.name = name;
    s.xScale = xScale;
    // Emptied at once, so the previous speaker is not seen while the new picture loads.
    holders_[side]->removeChildren();

    // A load no longer wanted is stopped, unless it carries the name asked for now or the one
    // placed last.
    if (s.pending && s.pending->name() != lastPlaced_ && s.pending->name() != name) {
        s.pending->pause();
        s.pending->unload();
    }
    s.listeners.clear();
    s.pending = nullptr;

    auto& queue = rt::AssetQueue::get();
    auto loader = queue.findLoader(name);
    // The holder stays empty and the dialogue goes on without a portrait.
    if (!loader) {
        rt::trace("TalkMediator: the loader list has no portrait", name);
        return;
    }
    if (loader->completed()) {
        placePortrait(side, name, queue.bitmapData(name), xScale);
        return;
    }
    s.pending = loader;
    s.listeners.listen(*loader, rt::Event::COMPLETE, [this, side](rt::Event&) {
        PortraitSide& p = sides_[side];
        if (!p.pending) return;
        // Copied first, because the loader is released before the name is used.
        const std::string loaded = p.pending->name();
        p.listeners.clear();
        p.pending = nullptr;
        // Placed only if this side still wants that picture.
        if (p.name == loaded) placePortrait(side, loaded, rt::AssetQueue::get().bitmapData(loaded), p.xScale);
    });
    s.listeners.listen(*loader, rt::ErrorEvent::IO_ERROR, [this, side](rt::Event&) {
        PortraitSide& p = sides_[side];
        if (!p.pending) return;
        rt::trace("TalkMediator: the portrait", p.pending->name(), "could not be loaded:", p.pending->errorText());
        p.listeners.clear();
        p.pending = nullptr;
    });
    loader->load();
}

void TalkMediator::placePortrait(Side side, const std::string& name, const std::shared_ptr<rt::BitmapData>& picture,
                                 int32_t xScale) {
    auto& holder = holders_[side];
    lastPlaced_ = name;
    holder->removeChildren();
    if (!picture) return;
    auto bitmap = rt::make<rt::Bitmap>(picture->clone());
    // The flip turns around the holder's origin, so a mirrored picture starts on the other side of
    // it. On the left, a width of 200 puts it at -200 to 0, and a scale of -1 brings it back to 0
    // to 200. The right side works the same way, ending at -200 to 0.
    const bool mirrored = xScale != 1;
    const double width = bitmap->width();
    bitmap->setY(-bitmap->height());
    if (side == LEFT) bitmap->setX(mirrored ? -width : 0);
    else bitmap->setX(mirrored ? 0 : -width);
    // The scale sits on the holder and outlives the picture, so it is set again with each one.
    holder->setScaleX(xScale);
    holder->addChild(bitmap);
}

GAME_MEDIATOR(TalkMediator)

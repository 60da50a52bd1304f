// The step interpreter of the movie player (MovieActionMediator).
#include <cmath>

#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Proxy/movie/MovieActionProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "VO/TalkVO.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/sound/Sound.h"
#include "tool/StringTool.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/movie/MovieBoxes.h"
#include "view/newScene/Role.h"
#include "xmlUtils/CGXmlUtil.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

// The first jump comes at once and nine more follow 30 ms apart; the tenth tick, 300 ms after the
// start, puts the component back.
constexpr double SHAKE_MS = 30;
constexpr int SHAKE_TICKS = 10;
constexpr double SHAKE_RANGE = 4;
constexpr double ARROW_X = 950 * 0.74, ARROW_Y = 440 * 0.74;
constexpr uint32_t ARROW_TEXT_ITEM = 21;
constexpr uint32_t ARROW_TEXT_COLOUR = 0xFFDE00;
constexpr int32_t TO_NOTE_FIELD = 2;

// Linear search in which the first role with this id wins. A missing proxy and an unknown id both
// give null, so the result must be tested.
GeneralVOPtr recordOf(int32_t index) {
    auto proxy = rt::find<MovieActionProxy>();
    if (!proxy) return nullptr;
    for (const auto& role : proxy->roles()) {
        if (coreOf(*role).id == index) return role;
    }
    return nullptr;
}

}  // namespace

// An empty step list ends the movie at once, because next() finds pos_ at the end and calls
// hide().
void MovieActionMediator::startAction() {
    pos_ = 0;
    next();
}

void MovieActionMediator::hideBoxes() {
    for (const auto& box : {std::shared_ptr<rt::DisplayObject>(leftTalk), std::shared_ptr<rt::DisplayObject>(rightTalk),
                            std::shared_ptr<rt::DisplayObject>(textCom)}) {
        if (box) box->setVisible(false);
    }
    if (textCom) textCom->stop();
}

// Stops only the countdown of a "timer" step. A shake has its own timer and runs on into the steps
// after it.
void MovieActionMediator::stopStepTimers() { stepTimer_.stop(); }

// Leaves the step on show and starts the following one, or hides the movie after the last. Raising
// stepSerial_ makes older callbacks stale: a timer or talk callback that captured 4 does nothing
// once the serial is 5.
void MovieActionMediator::next() {
    hideBoxes();
    ++stepSerial_;
    stopStepTimers();
    if (pos_ >= steps_.size()) {
        hide();
        return;
    }
    running_ = true;
    // pos_ moves past the step before it starts, so a next() called from inside startStep() takes
    // the following step and not this one again.
    curStep_ = steps_[pos_++];
    startStep(curStep_);
    // The step current now decides (an ended step's `auto` may have moved on).
    if (curStep_ && curStep_->next) next();
}

// The step is held by value: speech can end the movie (or start another
// step) before this returns.
void MovieActionMediator::startStep(MovieActionVOPtr step) {
    const uint64_t serial = stepSerial_;
    const std::string& type = step->type;
    if (type == "talk") {
        speak(step);
    } else if (type == "move" || type == "all") {
        if (type == "all") speak(step);
        // speak() may already have led to another step; going on would move the old step's actor
        // during the new one.
        if (serial != stepSerial_) return;
        moveStep(step);
    } else if (type == "frame") {
        frameStep(step);
    } else if (type == "show") {
        // An actor missing from the stage does not hold the movie up: the step is reported over
        // either way.
        if (auto actor = roleByIndex(step->index)) actor->setVisible(step->visible);
        reportStepOver();
    } else if (type == "alert") {
        if (alert) alert->show(StringTool::convertToHTML(step->talk));
    } else if (type == "shake") {
        shake();
    } else if (type == "timer") {
        stepTimer_.after(step->delay, [this, serial] {
            if (serial == stepSerial_) reportStepOver();
        });
    } else if (type == "text") {
        showText(step->lable, static_cast<uint32_t>(step->fontColor), step->position, step->showType, step->delay,
                 step->hideType, step->isMask, step->backgroudColor);
    } else if (type == "skip") {
        if (skipBtn) skipBtn->setVisible(step->visible);
    } else if (type == "toNote") {
        if (auto field = FieldXmlUtild::createFieldById(TO_NOTE_FIELD)) send(PacketConst::CITY_TO_FIELD_S, *field);
    } else if (type == "arrow") {
        arrowStep(step);
    } else if (type == "music") {
        musicStep(step);
    }
    // Any other type: nothing that ends.
}

// Centred lines go straight to textCom. Other lines are sent as a TalkRequest whose speaker is the
// actor on stage or, failing that, the proxy's record; with neither, the line goes out without a
// name or picture being set here.
void MovieActionMediator::speak(const MovieActionVOPtr& step) {
    if (step->align == "center") {
        if (textCom) textCom->talk(StringTool::convertToHTML(step->talk));
        return;
    }
    auto line = std::make_shared<TalkVO>();
    line->talk = StringTool::convertToHTML(step->talk);
    line->align = step->align;
    if (auto actor = roleByIndex(step->index)) {
        speaking_ = actor->speak();
        line->name = actor->roleName();
        line->roleImg = actor->role() ? lookOf(*actor->role()).hImg : 0;
        line->xScale = actor->scaleX();
    } else if (auto record = recordOf(step->index)) {
        line->name = coreOf(*record).name;
        line->roleImg = lookOf(*record).hImg;
        // Only the sign of the record's scale is kept: -0.8 gives -1, while 0 and 0.8 give 1.
        line->xScale = placeOf(*record).scaleX < 0 ? -1 : 1;
    }
    const uint64_t serial = stepSerial_;
    TalkRequest request;
    request.talkkArr = line;
    request.sType = TALK_MOVIE;
    request.callBackFun = [this, serial] {
        // The first call raises the serial through next(), so a second or late call of the same
        // request cannot skip a step.
        if (serial == stepSerial_ && curStep_) next();
    };
    send(EventConst::SHOW_TALK, std::move(request));
}

void MovieActionMediator::arrowStep(const MovieActionVOPtr& step) {
    // With an arrow already made, the step only hides it and sends no text.
    if (arrow) {
        arrow->setVisible(false);
        return;
    }
    arrow = GuideArrowComponent::create();
    if (!arrow) return;
    arrow->setPosition(ARROW_X, ARROW_Y);
    arrow->setType(GuideArrowComponent::DOWN);
    arrow->setDesc(StringTool::convertToHTML(step->talk));
    if (roleLayer) roleLayer->addChild(arrow);
    ScreenMovieFont font;
    font.body = CGXmlUtil::getCgDescByID(ARROW_TEXT_ITEM).value_or("");
    font.showType = 1;
    font.fontColor = ARROW_TEXT_COLOUR;
    send(EventConst::SHOW_SCREEN_MOVIE_FONT, font);
    listeners_.listen(*arrow, rt::MouseEvent::CLICK, [this](rt::Event&) {
        // Unlike askGoOn(), a click on the arrow does not wait for running_ to be false.
        if (curStep_) next();
    });
}

void MovieActionMediator::musicStep(const MovieActionVOPtr& step) {
    const std::string& url = step->url;
    // The url is appended to RES_URL below, so only a plain relative path is taken: "sound/a.mp3"
    // passes, "/a.mp3" and "sound/../a.mp3" do not.
    if (url.empty() || url.front() == '/' || url.find("://") != std::string::npos ||
        url.find("..") != std::string::npos) {
        rt::trace("MovieActionMediator: the music", url, "is no path under the resource root; nothing plays");
        return;
    }
    // One entry per url, made empty on first use, so a later step with the same music reuses the
    // loaded sound.
    StepSound& entry = sounds_[url];
    if (!entry.sound) {
        entry.sound = std::make_shared<rt::Sound>();
        entry.sound->load(GameConst::RES_URL + url);
    }
    const int loops = step->repeat;
    // A repeat below 1 loads the sound without playing it, so a later step can find it ready.
    if (loops < 1) return;
    if (!entry.sound->loading()) {
        entry.channel = entry.sound->play(0, loops);
        return;
    }
    // The listener removes itself, but its id is known only after addEventListener() has returned;
    // the shared box is filled then and read when loading completes.
    auto id = std::make_shared<rt::ListenerId>(0);
    *id = entry.sound->addEventListener(rt::Event::COMPLETE, [this, url, loops, id](rt::Event&) {
        auto it = sounds_.find(url);
        if (it == sounds_.end()) return;
        it->second.sound->removeEventListener(*id);
        it->second.channel = it->second.sound->play(0, loops);
    });
}

void MovieActionMediator::shake() {
    if (!component_) return;
    shakeTimer_.stop();
    // shakeTicks_ is 0 only while no shake runs. A shake started during another keeps the first
    // rest position; reading it again would take a displaced spot, up to 4 off, as the place to
    // return to.
    if (shakeTicks_ == 0) {
        shakeX_ = component_->x();
        shakeY_ = component_->y();
    }
    shakeTicks_ = 0;
    auto jump = [this] {
        auto& random = rt::Runtime::get();
        // Offsets are taken from the rest position and do not add up: a random unit of 0.75 gives
        // (1.5 - 1) * 4 = 2.
        component_->setPosition(shakeX_ + (random.randomUnit() * 2 - 1) * SHAKE_RANGE,
                                shakeY_ + (random.randomUnit() * 2 - 1) * SHAKE_RANGE);
    };
    jump();
    shakeTicks_ = 1;
    shakeTimer_.every(SHAKE_MS, [this, jump] {
        if (shakeTicks_ >= SHAKE_TICKS) {
            shakeTimer_.stop();
            shakeTicks_ = 0;
            component_->setPosition(shakeX_, shakeY_);
            return;
        }
        ++shakeTicks_;
        jump();
    });
}

void MovieActionMediator::onStepOver(rt::Event&) {
    stopDepthTimer();
    sortRoleLevel();
    running_ = false;
    if (!curStep_) return;
    // The actor is made to stand only if its state is still 3, so one that has since changed state
    // is left alone.
    if (speaking_) {
        auto actor = roleByIndex(curStep_->index);
        if (actor && actor->state == 3) actor->stand();
        speaking_ = false;
    }
    if (curStep_->click && curStep_->type != "text") {
        if (auto actor = roleByIndex(curStep_->index)) {
            highlight(actor, true);
        } else {
            // Nothing to tap: the step goes on at the next tap anywhere.
            rt::trace("MovieActionMediator: no actor", curStep_->index, "to tap for the", curStep_->type,
                      "step; a tap anywhere goes on");
            curStep_->click = false;
        }
    }
    if (curStep_->auto_) next();
}

// While click is set, a text step goes on at a tap anywhere and other steps only at a tap on their
// own actor. Without it, a tap during "talk" or "all" goes to the box for that alignment, and in
// other steps to askGoOn().
void MovieActionMediator::layerTap(rt::Event& e) {
    if (!curStep_) return;
    if (curStep_->click) {
        if (curStep_->type == "text") {
            clearTextLayer();
            next();
            return;
        }
        auto actor = actorOf(e);
        if (actor && actor == roleByIndex(curStep_->index)) {
            // Cleared first, because askGoOn() does not move on while click is set.
            curStep_->click = false;
            highlight(actor, false);
            askGoOn();
        }
        return;
    }
    if (curStep_->type == "talk" || curStep_->type == "all") {
        const std::string& align = curStep_->align;
        if (align == "left" || align == "left1") {
            if (leftTalk) leftTalk->clickHandle();
        } else if (align == "center") {
            if (textCom) textCom->clickHandle();
        } else if (rightTalk) {
            rightTalk->clickHandle();
        }
        return;
    }
    askGoOn();
}

void MovieActionMediator::askGoOn() {
    if (!running_ && curStep_ && !curStep_->click) next();
}

// Passes over the unbroken run of "talk" steps from pos_: with talk at 4 and 5 and a move at 6,
// pos_ goes from 4 to 6 and the move starts. "all" steps end the run although they speak too.
void MovieActionMediator::skipTalk() {
    if (!curStep_) return;
    while (pos_ < steps_.size() && steps_[pos_]->type == "talk") ++pos_;
    next();
}

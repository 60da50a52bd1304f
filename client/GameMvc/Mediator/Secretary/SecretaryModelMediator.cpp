#include "GameMvc/Mediator/Secretary/SecretaryModelMediator.h"

#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

SecretaryModelMediator::SecretaryModelMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

SecretaryModelMediator::~SecretaryModelMediator() {
    cancelHideTimer();
    if (answerTimer_) rt::clearTimeout(answerTimer_);
    if (dialogue_) rt::Tween::killTweensOf(dialogue_);
}

std::vector<std::string> SecretaryModelMediator::listNotificationInterests() const {
    return {EventConst::SECRETARY_MODEL_INIT, EventConst::SECRETARY_MODEL_INFO_CHANGE, EventConst::GIRL_SHOW_MSG,
            EventConst::GIRL_SHOW};
}

void SecretaryModelMediator::handleNotification(const rt::Notification& note) {
    if (const auto* view = note.body(EventConst::SECRETARY_MODEL_INIT)) init(*view);
    else if (const auto* gain = note.body(EventConst::SECRETARY_MODEL_INFO_CHANGE)) intimacyGain(*gain);
    else if (const auto* line = note.body(EventConst::GIRL_SHOW_MSG)) showLine(*line);
    else if (const bool* on = note.body(EventConst::GIRL_SHOW)) showGirl(*on);
}

// ---- building

std::shared_ptr<rt::TextField> SecretaryModelMediator::field(const char* name) const {
    return dialogue_ ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(dialogue_.get(), name, NAME)) : nullptr;
}

void SecretaryModelMediator::init(const std::shared_ptr<rt::DisplayObject>& hudView) {
    if (content_) return;
    hud_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hudView);
    if (!hud_) {
        rt::trace("SecretaryModelMediator: no HUD view to join; the overlay is not built");
        return;
    }
    content_ = rt::make<rt::Sprite>();
    content_->setVisible(false);
    content_->setPosition(X, double(GameConst::STAGE_HEIGHT) - BOTTOM);
    hud_->addChild(content_);
    modelView_ = rt::make<rt::Sprite>();
    modelView_->setName("modelView");
    modelView_->setMouseChildren(false);
    modelView_->setButtonMode(true);
    content_->addChild(modelView_);
    setViewComponent(content_);
    if (!rt::skinLibrary(LIBRARY)) {
        rt::trace("SecretaryModelMediator: the library secretarySwf is not loaded; the overlay stays empty");
        return;
    }
    build();
}

void SecretaryModelMediator::build() {
    auto skin = rt::createSkin(LIBRARY, SKIN);
    if (!skin) return;
    dialogue_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin.get(), "dialogueView", NAME));
    intimateView_ = rt::skinPart(skin.get(), "intimateView", NAME);
    bg_ = rt::skinPart(skin.get(), "bg", NAME);
    if (bg_) content_->addChildAt(bg_, 0);
    if (intimateView_) intimateView_->setX(-30);
    if (dialogue_) {
        if (dialogue_->parent()) dialogue_->parent()->removeChild(dialogue_);
        dialogue_->stop();
        dialogue_->setVisible(false);
        label_ = field("label");
        numTxt_ = field("numTxt");
        yes_ = field("yesText");
        no_ = field("noText");
        msgBg_ = rt::skinPart(dialogue_.get(), "msgBgview", NAME);
        for (std::size_t i = 0; i < GirlPushMsgVo::MAX_LINKS; ++i)
            links_[i] = field(("pustText" + std::to_string(i + 1)).c_str());
        // Fields 1 and 3 grow to the right, 2 and 4 to the left.
        for (std::size_t i = 0; i < GirlPushMsgVo::MAX_LINKS; ++i)
            if (links_[i]) links_[i]->setAutoSize(i % 2 == 0 ? "left" : "right");
        linkTaps_.listen(*dialogue_, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) linkTapped(link->text);
        });
    }
    send(EventConst::SECRETARY_MODEL_ACTION_INIT,
         std::vector<std::shared_ptr<rt::DisplayObject>>{modelView_, content_, intimateView_});
    const auto anchor = [](const std::string& text, const char* href) {
        return "<u><a href=\"event:" + std::string(href) + "\">" + StringTool::escapeHtml(text) + "</a></u>";
    };
    if (yes_) {
        yes_->setHtmlText(anchor(InfoXmlUtild::getClientInfo(TEXT_YES), "yes"));
        yes_->addEventListener(rt::TextEvent::LINK, [this](rt::Event& e) {
            e.stopPropagation();
            answer(true);
        });
    }
    if (no_) {
        no_->setHtmlText(anchor(InfoXmlUtild::getClientInfo(TEXT_NO), "no"));
        no_->addEventListener(rt::TextEvent::LINK, [this](rt::Event& e) {
            e.stopPropagation();
            answer(false);
        });
    }
    hideLinks();
    hasComponent_ = true;
}

void SecretaryModelMediator::figureLoaded() {
    figureLoaded_ = true;
    if (!pending_) return;
    const GirlPushMsgVo push = *pending_;
    pending_.reset();
    pushMsg(push);
}

// ---- the dialogue

std::shared_ptr<rt::TextField> SecretaryModelMediator::linkField(int i) const {
    return i >= 1 && i <= int(GirlPushMsgVo::MAX_LINKS) ? links_[i - 1] : nullptr;
}

void SecretaryModelMediator::hideLinks() {
    if (yes_) yes_->setVisible(false);
    if (no_) no_->setVisible(false);
    for (const auto& link : links_)
        if (link) link->setVisible(false);
}

void SecretaryModelMediator::openDialogue(int frame, double rise) {
    rt::Tween::killTweensOf(dialogue_);
    dialogue_->gotoAndStop(frame);
    content_->addChild(dialogue_);
    dialogue_->setVisible(true);
    dialogue_->setX(0);
    dialogue_->setY(-(modelView_->height() + dialogue_->height()) + rise);
}

void SecretaryModelMediator::pushMsg(const GirlPushMsgVo& push) {
    cancelHideTimer();
    if (!hasComponent_ || !figureLoaded_ || !dialogue_) {
        pending_ = push;  // the latest one waits
        return;
    }
    question_.reset();
    if (numTxt_) numTxt_->setText(std::to_string(push.pushNum));
    hideLinks();
    if (label_) label_->setHtmlText(push.msg);
    const std::size_t shown = std::min(push.pushInfos.size(), GirlPushMsgVo::MAX_LINKS);
    for (std::size_t i = 0; i < shown; ++i) {
        if (!links_[i]) continue;
        const auto& entry = push.pushInfos[i];
        links_[i]->setHtmlText("<u><a href=\"event:" + StringTool::escapeHtml(GirlPushMsgVo::linkText(entry)) + "\">" +
                               StringTool::escapeHtml(GirlPushMsgVo::label(entry)) + "</a></u>");
        links_[i]->setVisible(true);
    }
    if (msgBg_) msgBg_->setHeight(push.pushInfos.size() > 2 ? BG_TALL : BG_SHORT);
    openDialogue(FRAME_PUSH, RISE_PUSH);
    rt::Tween::to(dialogue_, FADE_SECONDS, {{"alpha", 1}});
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::pushMsg);
    const bool onlyClose = push.pushInfos.size() == 1 && !push.pushInfos[0].empty() &&
                           GirlPushMsgVo::linkText(push.pushInfos[0]).rfind("-1", 0) == 0;
    if (push.atuoHide || onlyClose) restartHideTimer(push.hideTime);
}

void SecretaryModelMediator::linkTapped(const std::string& linkText) {
    const std::vector<std::string> fields = StringTool::split(linkText, "|");
    const int32_t kind = fields.empty() ? 0 : NumberText::toInt(fields[0]);
    switch (kind) {
    case GirlPushMsgVo::CANCEL: closeMessage(); break;
    case GirlPushMsgVo::ITEM:
        closeMessage();
        send(PacketConst::GET_GIRL_PUSH_ITEM_S);
        break;
    case GirlPushMsgVo::LEVELREWARD:
        send(PacketConst::GROWUPREWARD_CAN_DRAW_S);
        closeMessage();
        break;
    case GirlPushMsgVo::OPENSHOP:
    case GirlPushMsgVo::OPENUI:
    case GirlPushMsgVo::OPENHELP: {
        send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink(fields.begin(), fields.end()));
        const int32_t seconds = fields.size() > 2 ? NumberText::toInt(fields[2]) : 0;
        if (seconds == 0) closeMessage();
        else if (seconds > 0) restartHideTimer(seconds * 1000.0);
        break;
    }
    default: break;
    }
}

void SecretaryModelMediator::showLine(const std::string& text) {
    if (text.empty() || !figureLoaded_ || !hasComponent_ || !dialogue_ || !content_->visible()) return;
    question_.reset();
    hideLinks();
    if (label_) label_->setText(text);  // a plain line: no markup of its own
    openDialogue(FRAME_LINE, RISE_LINE);
    dialogue_->setAlpha(1);
    restartHideTimer(LINE_MS);
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::pushMsg);
    content_->setVisible(true);
}

void SecretaryModelMediator::showConfirmMsg(const ConfirmMsgVo& question) {
    if (!hasComponent_ || !dialogue_) return;
    cancelHideTimer();
    if (answerTimer_) rt::clearTimeout(answerTimer_);
    answerTimer_ = 0;
    question_ = question;
    content_->setVisible(true);
    hideLinks();
    if (label_) label_->setHtmlText(question.msg);
    if (yes_) yes_->setVisible(true);
    if (no_) no_->setVisible(true);
    openDialogue(FRAME_QUESTION, RISE_QUESTION);
    dialogue_->setAlpha(1);
    if (question.time > 0) {
        std::weak_ptr<int> life = life_;
        answerTimer_ = rt::setTimeout(
            [this, life] {
                if (life.expired()) return;
                answerTimer_ = 0;
                answer(false);
            },
            question.time * 1000.0);
    }
}

void SecretaryModelMediator::answer(bool yes) {
    if (answerTimer_) rt::clearTimeout(answerTimer_);
    answerTimer_ = 0;
    if (!question_) return;
    const ConfirmMsgVo q = *question_;
    question_.reset();
    if (q.type == ConfirmMsgVo::FRIEND) {
        if (yes) send(PacketConst::FRIEND_ADD_S, FriendAddBody{q.name, FriendAddBody::FRIENDS});
        if (!yes) {
            fadeOut();
            return;
        }
    } else if (!yes) {
        send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{q.type, q.id, false, std::nullopt});
    } else if (q.type == 4) {
        // Only a gate the client knows is answered.
        if (q.gateId > 0 && FieldXmlUtild::createFieldById(uint32_t(q.gateId)))
            send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{4, q.id, true, 6});
    } else {
        send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{q.type, q.id, true, std::nullopt});
    }
    closeMessage();
}

// ---- closing

void SecretaryModelMediator::restartHideTimer(double ms) {
    cancelHideTimer();
    std::weak_ptr<int> life = life_;
    hideTimer_ = rt::setTimeout(
        [this, life] {
            if (life.expired()) return;
            hideTimer_ = 0;
            hideMessage();
        },
        ms);
}

void SecretaryModelMediator::cancelHideTimer() {
    if (hideTimer_) rt::clearTimeout(hideTimer_);
    hideTimer_ = 0;
}

void SecretaryModelMediator::hideMessage() {
    cancelHideTimer();
    if (dialogue_) dialogue_->setVisible(false);
    fadeOut();
    followSwitch();
}

void SecretaryModelMediator::fadeOut() {
    if (!dialogue_) return;
    std::weak_ptr<int> life = life_;
    rt::Tween::to(dialogue_, FADE_SECONDS, {{"alpha", 0}}, {.onComplete = [this, life] {
                      if (life.expired()) return;
                      if (dialogue_->parent()) dialogue_->parent()->removeChild(dialogue_);
                      followSwitch();
                  }});
}

void SecretaryModelMediator::closeMessage() {
    cancelHideTimer();
    fadeOut();
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::stand);
}

void SecretaryModelMediator::followSwitch() {
    if (content_) content_->setVisible(switchOn);
}

void SecretaryModelMediator::showGirl(bool on) {
    if (!on) {
        cancelHideTimer();
        if (dialogue_) dialogue_->setVisible(false);
        if (intimateView_) intimateView_->setVisible(false);
    }
    followSwitch();
}

void SecretaryModelMediator::intimacyGain(int32_t value) {
    if (!hasComponent_ || !content_) return;
    auto heart = rt::createSkin(LIBRARY, HEART);
    if (!heart) return;
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(heart.get()))
        if (auto* text = dynamic_cast<rt::TextField*>(box->getChildByName("label").get()))
            text->setText("+" + std::to_string(value));
    const double top = modelView_->height();
    heart->setPosition(30, -top);
    content_->addChild(heart);
    rt::Tween::to(heart, 1.2, {{"y", -(top + 35)}});
    std::weak_ptr<rt::DisplayObject> weak = heart;
    rt::Tween::to(heart, 0.6, {{"alpha", 0}}, {.delay = 0.8, .overwrite = rt::Overwrite::None, .onComplete = [weak] {
                                                   if (auto h = weak.lock(); h && h->parent())
                                                       h->parent()->removeChild(h);
                                               }});
}

rt::Point SecretaryModelMediator::getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>&) {
    return content_ ? rt::Point{content_->x(), content_->y()} : rt::Point{};
}

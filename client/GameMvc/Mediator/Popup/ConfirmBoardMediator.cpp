/*
 * Shows one confirm request at a time on the HUD and sends its answer as a packet. show() stores
 * the request's id, type and gate, binds the buttons and starts the time limit; a button or the
 * timer then leads to answer(), which sends what the stored values call for and ends in hide().
 * The view is built once and reused, so show() has to reset whatever the request before it left
 * behind.
 */
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "xmlUtils/FieldXmlUtild.h"

ConfirmBoardMediator::ConfirmBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {
    // Attached once for the mediator's life and not per request: running out of time takes the
    // same path as a tap on no.
    timer_.addEventListener("timer", [this](rt::Event&) { answer(false); });
}

ConfirmBoardMediator::~ConfirmBoardMediator() = default;

void ConfirmBoardMediator::build() {
    panel_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mainUISwf", PANEL_CLASS));
    if (!panel_) {
        rt::trace("ConfirmBoardMediator: no", PANEL_CLASS, "in mainUISwf; the question has no panel");
        // An empty sprite stands in for a missing panel, so the code after it can use panel_
        // without checks; the buttons and the text then stay null.
        panel_ = rt::make<rt::Sprite>();
    }
    yesBtn_ = panel_->getChildByName("yesBtn");
    noBtn_ = panel_->getChildByName("noBtn");
    messageTxt_ = panel_->getChildByName("messageTxt");
    if (!yesBtn_ || !noBtn_ || !messageTxt_)
        rt::trace("ConfirmBoardMediator: the panel lacks \"yesBtn\", \"noBtn\" or \"messageTxt\"");
    if (yesBtn_) {
        ButtonTool::addLabel(*yesBtn_, ClientText::get(2405));
        yesBtn_->setVisible(false);
    }
    if (noBtn_) {
        ButtonTool::addLabel(*noBtn_, ClientText::get(2404));
        noBtn_->setVisible(false);
    }
    // Measured once here and reused for the mask, the place on the stage and the distance of the
    // slide.
    panelWidth_ = panel_->width();
    panelHeight_ = panel_->height();
    auto frame = rt::make<rt::Shape>();
    frame->graphics().beginFill(0xFFFFFF);
    frame->graphics().drawRect(0, 0, panelWidth_, panelHeight_);
    frame->graphics().endFill();
    view_ = rt::make<rt::Sprite>();
    view_->setName("confirmBoard");
    view_->addChild(panel_);
    view_->addChild(frame);
    // The mask is a child of the view and not of the panel, so it stays still while the panel
    // moves beneath it.
    panel_->setMask(frame);
}

void ConfirmBoardMediator::show(const std::string& msg, int32_t id, int32_t type, int32_t timeClose, int32_t gateId) {
    if (!view_) build();
    if (auto* field = dynamic_cast<rt::TextField*>(messageTxt_.get())) field->setHtmlText(msg);
    id_ = id;
    type_ = type;
    // Cleared for every request, so a yes to a type-4 question cannot be sent on the strength of
    // an earlier question's gate.
    gate_ = nullptr;
    answers_.clear();  // the previous request is replaced, unanswered
    auto bind = [this](const std::shared_ptr<rt::DisplayObject>& button, bool yes) {
        if (button) answers_.listen(*button, rt::MouseEvent::CLICK, [this, yes](rt::Event&) { answer(yes); });
    };
    if (type >= 1 && type <= 4) {
        if (yesBtn_) yesBtn_->setX(37), yesBtn_->setVisible(true);
        if (noBtn_) noBtn_->setX(140), noBtn_->setVisible(true);
        bind(yesBtn_, true);
        bind(noBtn_, false);
    } else if (type == 0) {
        if (yesBtn_) yesBtn_->setVisible(true);
        if (noBtn_) noBtn_->setVisible(false);
        bind(yesBtn_, false);  // a notice: its one button answers no
    } else {
        // A type the panel does not know: no button, only the time limit
        // answers it (and without one the next question replaces it).
        if (yesBtn_) yesBtn_->setVisible(false);
        if (noBtn_) noBtn_->setVisible(false);
    }
    if (type == 4 && gateId > 0) gate_ = FieldXmlUtild::createFieldById(uint32_t(gateId));

    // Worked out at every showing from the current stage size: a 200 by 120 panel on a 1000 by 600
    // stage goes to (780, 380).
    view_->setPosition(GameConst::STAGE_WIDTH - panelWidth_ - 20, GameConst::STAGE_HEIGHT - panelHeight_ - 100);
    auto hud = rt::find<MainUIMediator>();
    if (auto* top = hud ? hud->component() : nullptr) top->addChild(view_);
    else rt::trace("ConfirmBoardMediator: no HUD to show the question on");

    rt::Tween::killTweensOf(panel_);  // a slide-out under way ends here, the view stays
    // Starts just below the mask, out of sight: a panel 120 high begins at y 130 while the mask
    // covers 0 to 120.
    panel_->setY(panelHeight_ + 10);
    rt::Tween::to(panel_, SLIDE_SECONDS, {{"y", 0}});

    // Reset even when the new request has no limit, or the limit of the previous one would go on
    // and answer it. The timer starts with or without a HUD, so a limited question that could not
    // be shown is still answered no.
    timer_.reset();
    if (timeClose > 0) {
        timer_.setDelay(double(timeClose) * 1000);
        timer_.start();
    }
}

// Both buttons and the timer end here. The panel closes whether or not a packet was sent.
void ConfirmBoardMediator::answer(bool yes) {
    auto& f = facade();
    if (!yes) {
        f.send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{type_, id_, false, std::nullopt});
    } else if (type_ == 4) {
        // With no gate nothing is sent, yet hide() below still runs.
        if (gate_) f.send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{4, id_, true, 6});
    } else {
        f.send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{type_, id_, true, std::nullopt});
    }
    hide();
}

void ConfirmBoardMediator::hide() {
    timer_.reset();
    answers_.clear();
    // Before the first showing there is no panel to slide.
    if (!panel_) return;
    // The callback holds the view weakly, so a slide still running does not keep it alive; the
    // view leaves the HUD only once the panel is fully down.
    std::weak_ptr<rt::DisplayObjectContainer> view = view_;
    rt::Tween::to(panel_, SLIDE_SECONDS, {{"y", panelHeight_ + 10}}, {.onComplete = [view] {
                      auto v = view.lock();
                      if (v && v->parent()) v->parent()->removeChild(v);
                  }});
}

GAME_MEDIATOR(ConfirmBoardMediator)

#pragma once
// The slide-in confirm panel of the HUD, registered as
// "ConfirmBoardMediator": a question the server asks (op 25108) slides up
// at the bottom right of the HUD with yes and no, and the answer goes back
// as "CONFIRM_CONFIRM_S". Without an answer within the server's time the
// panel answers no by itself and slides away.
//
// The view, built on the first showing, is the clip "ConfirmBoardPanel" of
// "mainUISwf" ("yesBtn", "noBtn", "messageTxt") under a mask of its own
// size, so that it slides in from below its frame.
//
// Each request is answered at most once: the answer bindings and the timer
// of a showing end with its answer, its hiding or the next showing. A new
// request replaces the shown one (which gets no answer) and slides in
// again. Questions of types 1 to 4 show yes (x 37) and no (x 140); a notice
// of type 0 shows yes alone, which answers no; another type shows neither
// button, and only the timer answers it.
// Yes on a type-4 question sends [4, id, true, 6] when its gate is a known
// gate and nothing otherwise.
#include <memory>
#include <string>

#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"

class ConfirmBoardMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "ConfirmBoardMediator";
    static constexpr const char* PANEL_CLASS = "ConfirmBoardPanel";
    static constexpr double SLIDE_SECONDS = 1.5;

    explicit ConfirmBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ConfirmBoardMediator() override;

    // Shows a request; `msg` is HTML; `timeClose` in seconds, 0 or less
    // without a time limit.
    void show(const std::string& msg, int32_t id, int32_t type = 0, int32_t timeClose = 30, int32_t gateId = 0);
    // Slides the panel away.
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& view() const { return view_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& panel() const { return panel_; }
    const std::shared_ptr<rt::DisplayObject>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<rt::DisplayObject>& noBtn() const { return noBtn_; }
    bool timing() const { return timer_.running(); }

private:
    void build();
    void answer(bool yes);

    std::shared_ptr<rt::DisplayObjectContainer> view_, panel_;
    std::shared_ptr<rt::DisplayObject> yesBtn_, noBtn_, messageTxt_;
    double panelWidth_ = 0, panelHeight_ = 0;
    int32_t id_ = 0, type_ = 0;
    FieldVOPtr gate_;
    rt::Timer timer_{30000, 1};
    rt::ListenerScope answers_;
};

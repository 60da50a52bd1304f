#pragma once
// A panel whose content ("containerSp") sits under a mask ("maskSp", or a
// transparent rectangle made for it) and can slide up out of sight and back
// in 0.5 s. The skin's "openButton" and "closeButton" start hidden; their
// taps run openHandler and closeHandler. A subclass that overrides
// initChildUI calls this one first.
//
// The room info panels fold instead (bindFold): the two-frame button
// "info_btn" stands on frame 2 unfolded and 1 folded; its tap flips it and
// the visibility of the plate "dragSp", containerSp and the title. The
// plate takes no input, so such a panel is never dragged. A fold lasts
// while the mediator lives.
#include <memory>
#include <string>

#include "GameMvc/Mediator/DragUIMediator.h"
#include "rt/display/Geometry.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class OpenCloseUIMediator : public DragUIMediator {
public:
    static constexpr double SLIDE_SECONDS = 0.5;

    explicit OpenCloseUIMediator(std::string name = "", std::shared_ptr<rt::DisplayObject> view = nullptr)
        : DragUIMediator(std::move(name), std::move(view)) {}

    void initChildUI() override;

    std::shared_ptr<rt::DisplayObject> containerSp;
    std::shared_ptr<rt::DisplayObject> maskSp;
    std::shared_ptr<rt::DisplayObject> openButton;
    std::shared_ptr<rt::DisplayObject> closeButton;
    rt::Point openPoint;
    rt::Point closePoint;

    // The fold button's tap (nothing before bindFold found the button).
    void toggleFold();
    bool folded() const { return folded_; }
    const std::shared_ptr<rt::MovieClip>& infoBtn() const { return infoBtn_; }

protected:
    // Binds "info_btn" and the still plate; `title` folds with the content.
    void bindFold(std::shared_ptr<rt::DisplayObject> title);
    // The panel's "titleText", showing `html` and taking no input.
    std::shared_ptr<rt::TextField> bindTitle(const std::string& html);
    // The text field of containerSp with that name (one line when missing).
    std::shared_ptr<rt::TextField> contentText(const char* name) const;
    virtual void setMask();
    virtual void tweenPoint();
    virtual void openHandler(rt::Event* e = nullptr);
    virtual void closeHandler(rt::Event* e = nullptr);

private:
    void slideTo(rt::Point p);
    rt::ListenerScope buttonListeners_;
    std::shared_ptr<rt::MovieClip> infoBtn_;
    std::shared_ptr<rt::DisplayObject> foldTitle_;
    bool folded_ = false;
    rt::ListenerScope foldListener_;
};

#pragma once
// A check box over an editor-drawn skin (CheckBoxSkin): the button
// "unSelected" shows while the box is clear, the button "selected" while it
// is ticked, and the text field "label" holds the caption. Each child is
// optional: a missing part is simply not shown or wired (a skin without
// buttons changes only through setSelected).
//
// A tap on "unSelected" ticks the box ("change", then "select"); a tap on
// "selected" clears it ("change", then "cancel") unless allowCancel is off;
// while labelEnable is on a tap on the caption acts as a tap on the button
// that shows. The events are plain (not bubbling), sent by the check box.
//
// Screens disable a check box by disabling its skin with the button tools.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class TextField;
}

class CheckBox : public rt::EventDispatcher {
public:
    explicit CheckBox(std::shared_ptr<rt::DisplayObject> skin, bool labelEnable = true);
    ~CheckBox() override;

    bool selected() const { return selected_; }
    // A new value shows the matching button and sends "change"; the current
    // value does nothing.
    void setSelected(bool v);
    // The same without "change" (a screen undoing a change from its own
    // "change" handler).
    void setSelected1(bool v);

    bool allowCancel() const { return allowCancel_; }
    void setAllowCancel(bool v) { allowCancel_ = v; }
    bool labelEnable() const { return labelEnable_; }
    // Switches the caption's pointer input and its tap on or off.
    void setLabelEnable(bool v);

    // The caption's plain text, or the stored text without a caption field
    // ("checkBox" until written).
    std::string label() const;
    // Stores the text; a caption field takes it as HTML and hugs it (its
    // width becomes the text width + 6).
    void setLabel(const std::string& html);

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    bool visible() const;
    void setVisible(bool v);

    // Stops listening to the buttons, switches the caption's input off and
    // forgets the buttons.
    void destroy();

private:
    void show();
    void tapUnselected();
    void tapSelected();
    void send(const char* type);

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> selectedBtn_, unSelectedBtn_;
    std::shared_ptr<rt::TextField> label_;
    std::string labelText_ = "checkBox";
    bool selected_ = false;
    bool allowCancel_ = true;
    bool labelEnable_ = false;
    rt::ListenerScope buttonListeners_;
    rt::ListenerScope labelListener_;
};

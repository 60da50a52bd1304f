#pragma once
// A check box over a skin with the buttons "unSelected" and "selected" and
// the caption field "label". It starts unticked; a tap on "unSelected"
// ticks it, a tap on "selected" unticks it, a tap on the caption toggles it
// while labelEnable is true. The owner reads `selected()` when it needs it.
//
// This is the part the shell uses; the widget kit completes it.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class TextField;
}

class CheckBox {
public:
    explicit CheckBox(std::shared_ptr<rt::DisplayObject> skin, bool labelEnable = true);

    // The caption as rich text; the field is sized to the text width + 6.
    void setLabel(const std::string& html);
    bool selected() const { return selected_; }
    void setSelected(bool v);
    bool visible() const;
    void setVisible(bool v);
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    void show();

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> selectedBtn_, unSelectedBtn_;
    std::shared_ptr<rt::TextField> label_;
    bool labelEnable_;
    bool selected_ = false;
    rt::ListenerScope listeners_;
};

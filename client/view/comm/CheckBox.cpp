/*
 * Turns taps on two buttons and a caption into one ticked state and reports it by events. The tap
 * handlers go through setSelected, which stores the state, swaps the buttons by way of
 * setSelected1 and show, and sends "change" before the handler adds its own event.
 */
#include "view/comm/CheckBox.h"

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

CheckBox::CheckBox(std::shared_ptr<rt::DisplayObject> skin, bool labelEnable) : skin_(std::move(skin)) {
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) {
        selectedBtn_ = box->getChildByName("selected");
        unSelectedBtn_ = box->getChildByName("unSelected");
        label_ = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
    } else {
        rt::trace("CheckBox: the skin is no container; the box changes only through setSelected");
    }
    if (label_) label_->setSelectable(false);
    // Runs after the label has been looked up, because without a label it only stores the flag.
    setLabelEnable(labelEnable);
    if (unSelectedBtn_)
        buttonListeners_.listen(*unSelectedBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { tapUnselected(); });
    if (selectedBtn_)
        buttonListeners_.listen(*selectedBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { tapSelected(); });
    show();
}

CheckBox::~CheckBox() = default;

void CheckBox::send(const char* type) {
    rt::Event e(type);
    dispatchEvent(e);
}

void CheckBox::tapUnselected() {
    setSelected(true);
    send(rt::Event::SELECT);
}

// With cancelling off the tap ends here, before any state change or event. setSelected itself does
// not ask allowCancel_, so code can still clear the box.
void CheckBox::tapSelected() {
    if (!allowCancel_) return;
    setSelected(false);
    send(rt::Event::CANCEL);
}

void CheckBox::setSelected(bool v) {
    if (v == selected_) return;
    setSelected1(v);
    send(rt::Event::CHANGE);
}

void CheckBox::setSelected1(bool v) {
    selected_ = v;
    show();
}

void CheckBox::show() {
    if (selectedBtn_) selectedBtn_->setVisible(selected_);
    if (unSelectedBtn_) unSelectedBtn_->setVisible(!selected_);
}

void CheckBox::setLabelEnable(bool v) {
    labelEnable_ = v;
    if (!label_) return;
    label_->setMouseEnabled(v);
    if (!v) {
        labelListener_.clear();
    } else if (labelListener_.empty()) {
        labelListener_.listen(*label_, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // The state is read at the time of the tap, so the caption follows whichever button
            // shows then.
            if (selected_) tapSelected();
            else tapUnselected();
        });
    }
}

std::string CheckBox::label() const { return label_ ? label_->text() : labelText_; }

void CheckBox::setLabel(const std::string& html) {
    labelText_ = html;
    if (!label_) return;
    label_->setWidth(1);
    label_->setHtmlText(html);
    // Measured after the new html is in: a text 40 wide gives a field 46 wide.
    label_->setWidth(label_->textWidth() + 6);
}

bool CheckBox::visible() const { return skin_ && skin_->visible(); }

void CheckBox::setVisible(bool v) {
    if (skin_) skin_->setVisible(v);
}

// The skin and the label field are kept, so label() and setVisible still work afterwards.
void CheckBox::destroy() {
    buttonListeners_.clear();
    labelListener_.clear();
    if (label_) label_->setMouseEnabled(false);
    selectedBtn_ = nullptr;
    unSelectedBtn_ = nullptr;
}

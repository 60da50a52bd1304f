#include "view/comm/CheckBox.h"

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

CheckBox::CheckBox(std::shared_ptr<rt::DisplayObject> skin, bool labelEnable)
    : skin_(std::move(skin)), labelEnable_(labelEnable) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (!box) {
        rt::trace("CheckBox: no check-box skin");
        return;
    }
    selectedBtn_ = box->getChildByName("selected");
    unSelectedBtn_ = box->getChildByName("unSelected");
    label_ = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
    if (!selectedBtn_ || !unSelectedBtn_) rt::trace("CheckBox: the skin lacks \"selected\" or \"unSelected\"");
    if (unSelectedBtn_)
        listeners_.listen(*unSelectedBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { setSelected(true); });
    if (selectedBtn_)
        listeners_.listen(*selectedBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { setSelected(false); });
    if (label_)
        listeners_.listen(*label_, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (labelEnable_) setSelected(!selected_);
        });
    show();
}

void CheckBox::setLabel(const std::string& html) {
    if (!label_) return;
    label_->setHtmlText(html);
    label_->setWidth(label_->textWidth() + 6);
}

void CheckBox::setSelected(bool v) {
    selected_ = v;
    show();
}

void CheckBox::show() {
    if (selectedBtn_) selectedBtn_->setVisible(selected_);
    if (unSelectedBtn_) unSelectedBtn_->setVisible(!selected_);
}

bool CheckBox::visible() const { return skin_ && skin_->visible(); }

void CheckBox::setVisible(bool v) {
    if (skin_) skin_->setVisible(v);
}

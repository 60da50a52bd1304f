#include "view/main/OtherInfoComponent.h"

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

OtherInfoComponent::OtherInfoComponent(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    if (!skin_) rt::trace("OtherInfoComponent: no skin; the panel shows nothing");
}

void OtherInfoComponent::setData(GeneralVOPtr general) {
    data_ = std::move(general);
    if (!skin_) return;
    skin_->setVisible(data_ != nullptr);
    if (!data_) return;
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (!container) return;
    if (auto* name = dynamic_cast<rt::TextField*>(container->getChildByName("nameLabel").get()))
        name->setHtmlText(data_->colorName());
    if (auto* lv = dynamic_cast<rt::TextField*>(container->getChildByName("lvLabel").get()))
        lv->setText("Lv " + std::to_string(data_->lv));
}

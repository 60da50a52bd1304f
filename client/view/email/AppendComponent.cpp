/*
 * Builds a fixed row of item cells once and refills them for each mail; setData writes to every
 * cell, so no slot keeps an item of the mail shown before. Without a skin the cells are still made
 * and filled, just not attached.
 */
#include "view/email/AppendComponent.h"

#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/ItemXmlUtil.h"

AppendComponent::AppendComponent(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    for (size_t s = 0; s < cells_.size(); ++s) {
        cells_[s] = rt::make<ItemView>(nullptr, true, 1, false);
        cells_[s]->setName("appendItem" + std::to_string(s));
        // Slots start 66 apart, so slot 4 begins at x 264.
        cells_[s]->setPosition(STEP * double(s), 0);
        if (skin_) skin_->addChild(cells_[s]);
    }
    setData(nullptr);
}

AppendComponent::~AppendComponent() = default;

void AppendComponent::setData(const std::vector<EmailAppend>* entries) {
    for (size_t s = 0; s < cells_.size(); ++s) {
        ItemVoPtr item;
        if (entries && s < entries->size()) {
            const EmailAppend& entry = (*entries)[s];
            item = ItemXmlUtil::createItemById(entry.id, -1, false);
            if (item) {
                item->currentStack = entry.count;
                item->countdownTime = entry.expiry;
                item->isCountdownTime = false;
            } else {
                rt::trace("AppendComponent: the attachment", entry.id, "is in no item catalogue; its slot stays empty");
            }
        }
        cells_[s]->changeData(item);
    }
    // Null hides the row, while an empty list leaves it shown with five empty cells.
    if (skin_) skin_->setVisible(entries != nullptr);
}

/*
 * Spreads one page of records over a fixed set of rows found in a clip at construction. The
 * factory decides the row class, so this code only pairs rows with records by index and fills the
 * column heads.
 */
#include "view/rank/RankListComponent.h"

#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"

RankListComponent::RankListComponent(std::shared_ptr<rt::DisplayObjectContainer> clip, const CellFactory& makeCell)
    : clip_(std::move(clip)) {
    if (!clip_) return;
    for (int i = 0;; ++i) {
        auto row =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip_->getChildByName("cell" + std::to_string(i)));
        // The first gap ends the search: with cell0, cell1 and cell3 there are two rows.
        if (!row) break;
        cells_.push_back(makeCell(row));
    }
}

void RankListComponent::setTitle(const std::vector<std::string>& heads) {
    if (!clip_) return;
    for (size_t i = 0; i < heads.size(); ++i) {
        auto head = std::dynamic_pointer_cast<rt::TextField>(clip_->getChildByName("desc" + std::to_string(i)));
        // A missing head is skipped and the later ones are still filled.
        if (!head) continue;
        const std::string& text = heads[i];
        const size_t bar = text.find('|');
        // "A|B|C" gives the head A and the tip B, and C is dropped. Without a bar the whole text
        // is the head.
        head->setHtmlText("<b>" + text.substr(0, bar) + "</b>");
        if (bar != std::string::npos) {
            const size_t end = text.find('|', bar + 1);
            head->setMouseEnabled(true);
            ToolTip::register_(*head,
                               text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
        } else {
            ToolTip::unregister(*head);
            TipText::set(*head, "");
        }
    }
}

void RankListComponent::setData(const std::vector<RankVoPtr>& page) {
    // With 10 rows and 7 records, rows 7 to 9 get null and hide.
    for (size_t k = 0; k < cells_.size(); ++k)
        if (cells_[k]) cells_[k]->setData(k < page.size() ? page[k] : nullptr);
}

void RankListComponent::setVisible(bool on) {
    if (clip_) clip_->setVisible(on);
}

bool RankListComponent::visible() const { return clip_ && clip_->visible(); }

/*
 * Copies a SocialList's entries into a VList as rows, and does so again on each CHANGE of the
 * bound list.
 */
#include "GameMvc/Mediator/social/SocialListBinding.h"

#include <any>
#include <vector>

#include "GameMvc/Proxy/social/SocialProxy.h"
#include "view/layout/VList.h"

void SocialListBinding::bind(SocialList* source) {
    if (source == source_) return refresh();
    // The former list's listener goes first, or its changes would still redraw this view.
    listeners_.clear();
    source_ = source;
    if (source_) listeners_.listen(*source_, SocialListEvent::CHANGE, [this](rt::Event&) { refresh(); });
    refresh();
}

void SocialListBinding::refresh() {
    std::vector<std::any> rows;
    if (source_) {
        rows.reserve(source_->size());
        for (const auto& entry : source_->items()) rows.emplace_back(entry);
    }
    list_.setDataProvider(std::move(rows));
}

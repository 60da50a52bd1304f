/*
 * Edits a local copy of the target's filter list and assigns it back through setFilters, so the
 * object receives each change as one whole list.
 */
#include "tool/ObjectUtils.h"

const std::shared_ptr<rt::ColorMatrixFilter>& ObjectUtils::grayFilter() {
    // Each row gives one output channel from the inputs R, G, B, A and an offset. The three equal
    // colour rows make the result grey, and their weights add up to 1, so white stays white and
    // brightness is neither gained nor lost.
    static const auto filter =
        std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{0.3086, 0.6094, 0.082, 0, 0,  //
                                                                       0.3086, 0.6094, 0.082, 0, 0,  //
                                                                       0.3086, 0.6094, 0.082, 0, 0,  //
                                                                       0,      0,      0,     1, 0});
    return filter;
}

std::vector<std::shared_ptr<rt::BitmapFilter>> ObjectUtils::addFilter(rt::DisplayObject& target,
                                                                      std::shared_ptr<rt::BitmapFilter> filter) {
    auto list = target.filters();
    list.push_back(std::move(filter));
    target.setFilters(list);
    return list;
}

void ObjectUtils::gray(rt::DisplayObject& target, bool on) {
    // Switching on twice leaves two entries of the same shared filter; one switch off removes
    // both, because removal goes by type.
    if (on) addFilter(target, grayFilter());
    else removeFilter<rt::ColorMatrixFilter>(target);
}

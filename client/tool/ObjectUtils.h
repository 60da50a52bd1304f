#pragma once
// Display filters on any object: the grey look of disabled or locked
// things, and appending and removing filters in the object's list.
#include <memory>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "tool/CloneTool.h"

struct ObjectUtils {
    // Red, green and blue each become 0.3086 R + 0.6094 G + 0.082 B; alpha
    // kept, no offsets. One shared record.
    static const std::shared_ptr<rt::ColorMatrixFilter>& grayFilter();

    // Appends the filter to the target's list (a list of one when it had
    // none) and returns the new list.
    static std::vector<std::shared_ptr<rt::BitmapFilter>> addFilter(rt::DisplayObject& target,
                                                                    std::shared_ptr<rt::BitmapFilter> filter);

    // Removes every filter of that kind from the target's list.
    template <class Kind>
    static void removeFilter(rt::DisplayObject& target) {
        auto list = target.filters();
        std::erase_if(list, [](const auto& f) { return dynamic_cast<const Kind*>(f.get()) != nullptr; });
        if (list.size() != target.filters().size()) target.setFilters(std::move(list));
    }

    // On: appends grayFilter (each call one more). Off: removes every
    // colour-matrix filter of the target, grey or not.
    static void gray(rt::DisplayObject& target, bool on);

    // Another deep copy of the kind CloneTool::clone makes.
    template <class T>
    static std::shared_ptr<T> baseClone(const std::shared_ptr<T>& source) {
        return CloneTool::clone(source);
    }
};

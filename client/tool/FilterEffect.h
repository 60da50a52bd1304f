#pragma once
// Shared colour filters. Only the grey filter of the scene layer is here so
// far; the widget kit adds the others.
#include <memory>

#include "rt/display/Filters.h"

class FilterEffect {
public:
    // Red, green and blue each become 0.3086 R + 0.9 G + 0.082 B; alpha and
    // offsets unchanged. One shared record.
    static const std::shared_ptr<rt::ColorMatrixFilter>& grayFilter2();
};

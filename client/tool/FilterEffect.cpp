#include "tool/FilterEffect.h"

const std::shared_ptr<rt::ColorMatrixFilter>& FilterEffect::grayFilter2() {
    static const auto filter = std::make_shared<rt::ColorMatrixFilter>(std::array<double, 20>{
        0.3086, 0.9, 0.082, 0, 0,  //
        0.3086, 0.9, 0.082, 0, 0,  //
        0.3086, 0.9, 0.082, 0, 0,  //
        0, 0, 0, 1, 0});
    return filter;
}

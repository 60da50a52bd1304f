/*
 * The tap area is drawn once, at construction; later changes to w or h leave it alone.
 */
#include "view/layout/GridItemView.h"

GridItemView::GridItemView(double width, double height) : w(width), h(height) {
    graphics().beginFill(0x0FFFFF, 0.01);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
}

GridItemView::~GridItemView() = default;

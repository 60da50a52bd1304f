#pragma once
// The captions of the gallery's pages: a one-line text of 13 px that takes
// no input.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/text/TextField.h"

namespace gallery {

inline std::shared_ptr<rt::TextField> text(const std::string& s, double x, double y, double w,
                                           uint32_t colour = 0xd0d8e0) {
    auto t = rt::make<rt::TextField>();
    t->setDefaultTextFormat(rt::TextFormat("_sans", 13, colour));
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setPosition(x, y);
    t->setWidth(w);
    t->setHeight(20);
    t->setText(s);
    return t;
}

}  // namespace gallery

#pragma once
// The figure of a general in a scene. This is the small form that the
// session's replies need of it: the figure and the record of the general it
// shows (`role`, with the name and level). The scene actors draw it.
#include <memory>

#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"

class Role : public rt::Sprite {
public:
    explicit Role(GeneralVOPtr record = nullptr) : role(std::move(record)) {}

    // The general this figure shows; null before one is given.
    GeneralVOPtr role;
};

#pragma once
// The bookmark reward board. So far whether the reward counts as taken,
// which the enter snapshot sets whatever its byte says: the reward is never
// offered.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"

class FavoriteMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "FavoriteMediator";

    explicit FavoriteMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(std::move(name), std::move(view)) {}

    bool hasGain = false;  // the bookmark reward is taken
};

#pragma once
// The end of a live fight as the server hears it: the quit request, op 516
// with an empty body. The fight screen sends it when the playback of a
// live fight ends or the player ends it early; the server answers with the
// end type ("QUIT_FIGHT_R").
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class SceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SceneProxy";

    explicit SceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    void sendQuitFight();
};

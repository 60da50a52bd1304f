#pragma once
// The field scene's state. So far only the first-fight flag; the field
// feature fills in the rest.
#include "rt/mvc/Facade.h"

class FieldSceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FieldSceneProxy";

    explicit FieldSceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The next field entry is treated as the field's first fight.
    bool isFirstFight = false;
};

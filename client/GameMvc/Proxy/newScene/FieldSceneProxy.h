#pragma once
// The field scene's state. So far the first-fight flag and the gate being
// shown; the field feature fills in the rest.
#include "VO/FieldVO.h"
#include "rt/mvc/Facade.h"

class FieldSceneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FieldSceneProxy";

    explicit FieldSceneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The next field entry is treated as the field's first fight.
    bool isFirstFight = false;
    // The gate being entered or shown; null in a city.
    FieldVOPtr currentField;
};

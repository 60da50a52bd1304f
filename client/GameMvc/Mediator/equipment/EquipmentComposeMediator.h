#pragma once
// The compose page of the equipment board. Only what the session's replies
// call is declared here; the equipment feature builds the page.
#include "GameMvc/Mediator/ComponentBaseMediator.h"

class EquipmentComposeMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "EquipmentComposeMediator";

    explicit EquipmentComposeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ComponentBaseMediator(std::move(name), std::move(view)) {}

    // Reads the selected equipment's requirements again.
    virtual void handleSelected() {}
};

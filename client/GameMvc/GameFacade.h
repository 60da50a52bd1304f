#pragma once
// The client's one facade. Created on the first getInstance, which binds
// "GameInit" to the boot command and declares the body type of every name
// whose table declares one (EventConst, PacketConst, "queueLoad"), so that a
// body sent by text is checked; startup sends "GameInit" with the root.
#include <memory>

#include "GameLogic/ClassReset.h"
#include "rt/mvc/Facade.h"

class GameRoot;

class GameFacade : public rt::Facade {
public:
    // The facade in use; a new GameFacade is created and installed when the
    // runtime's facade is not one (at the first call, or after a test reset).
    static GameFacade& getInstance();

    // Drops the facade in use (its mediators, proxies and command bindings),
    // then resets every class-wide state of the scope (GameLogic/
    // ClassReset.h). Game: before a new Main replaces the old one. Program:
    // everything, in the set-up of a test.
    static void reset(ClassScope scope);

    // Sends "GameInit" with the root as body; the boot command runs at once.
    void startup(std::shared_ptr<GameRoot> root);

private:
    void initializeController();
};

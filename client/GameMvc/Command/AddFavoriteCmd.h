#pragma once
#include "rt/mvc/Facade.h"

// "ADD_FAVORITE_EVENT": asks the hosting web page to bookmark the game. On a
// device there is no page; the failure only goes to the diagnostic output.
class AddFavoriteCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};

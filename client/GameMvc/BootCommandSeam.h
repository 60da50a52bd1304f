#pragma once
// Binds "GameInit" to the boot command. Defined beside the boot command
// (Command/InitCmd.cpp): the commands include the class factories that lie
// beside the facade, so the facade does not include the commands.
class GameFacade;

void bindBootCommand(GameFacade& facade);

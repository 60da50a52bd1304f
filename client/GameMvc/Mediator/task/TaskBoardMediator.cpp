#include "GameMvc/Mediator/task/TaskBoardMediator.h"

#include "GameMvc/Mediator/task/TaskBoardLinks.h"

void TaskBoardMediator::linkHandler(const std::string& link) { TaskBoardLinks::follow(link, selected_); }

#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

#include "GameMvc/ClassFactories.h"

std::shared_ptr<TaskGuideProxy> TaskGuideProxy::find() {
    return rt::Facade::getInstance().retrieve<TaskGuideProxy>(NAME);
}

GAME_CLASS_FACTORIES(TaskGuideProxy) { factories.proxy<TaskGuideProxy>("TaskGuideProxy"); }

#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"

#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameMvc/ClassFactories.h"

std::vector<std::string> HometownIntelligenceMediator::listNotificationInterests() const {
    return {EventConst::STUDY_INTELLIGENCE};
}

void HometownIntelligenceMediator::handleNotification(const rt::Notification& note) {
    if (const GeneralVOPtr* general = note.body(EventConst::STUDY_INTELLIGENCE)) setGeneral(*general);
}

GAME_MEDIATOR(HometownIntelligenceMediator)

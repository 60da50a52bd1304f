#pragma once
// The command of "queueLoad" (LoadBarNotes::QUEUE_LOAD): what a queued load
// does is told with its body, QueueLoadRequest (GameLogic/Event/LoadBarBodies.h).
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameMvc/Command/BodyCommand.h"

class QueueLoadCommand : public BodyCommand<QueueLoadRequest> {
public:
    // Queued loads that are under way (they share the bar).
    static int running();
    // Forgets loads under way (tests).
    static void reset();

protected:
    void run(const QueueLoadRequest& body) override;
};

/*
 * Shared steps for the hall's button commands: find the button through a member pointer, apply the
 * rule for the city or hide it elsewhere, then lay out the hall unless the caller does the
 * placing.
 */
#include "GameMvc/Command/HallButtonState.h"

#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

namespace hallButton {

void update(Field field, bool callerPlaces, const Rule& inCity, const Rule& elsewhere) {
    auto hall = rt::find<TopMediator>();
    if (!hall) return;
    const ActivityItemPtr button = (*hall).*field;
    if (!button) return;
    if (scenes::activeCity()) {
        inCity(*hall, button);
    } else {
        // Hidden before the optional rule runs, so that rule has the last word and may show the
        // button again.
        button->setVisible(false);
        if (elsewhere) elsewhere(*hall, button);
    }
    if (!callerPlaces) hall->layout();
}

void followOpenRow(Field field, std::size_t row) {
    update(field, false, [row](TopMediator&, const ActivityItemPtr& button) {
        const bool open = TaskGuideProxy::rowOpen(row);
        button->isOpen = open;
        button->setVisible(open);
    });
}

void show(TopMediator& hall, const ActivityItemPtr& button, bool callerPlaces) {
    // The hall's fade-in is used only for a button that is still hidden; one already visible is
    // not animated again.
    if (callerPlaces && !button->visible()) hall.showItem(button);
    else button->setVisible(true);
}

}  // namespace hallButton

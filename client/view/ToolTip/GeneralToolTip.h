#pragma once
// The general card tooltip (generals and team). An area registered here
// shows the card of the general its getter gives when the area is tapped;
// unregistering (or registering again) drops the area's tap and closes the
// card when it shows for that area. The card's own lines and placement are
// built by the feature that owns them; here the card records whom it shows.
#include <functional>
#include <memory>

#include "VO/GeneralVO.h"
#include "view/ToolTip/TipSingleton.h"

namespace rt {
class DisplayObject;
}

class GeneralToolTip : public TipSingleton<GeneralToolTip> {
public:
    using GeneralOf = std::function<GeneralVOPtr()>;

    GeneralToolTip() : TipSingleton("GeneralToolTip") {}

    // A tap on the area opens the card of general() (none: nothing opens).
    static void register_(rt::DisplayObject& area, GeneralOf general);
    static void unregister(rt::DisplayObject& area);
    static bool isRegistered(const rt::DisplayObject& area);
    // The general of the card that shows, and the area it shows for (null
    // when no card shows).
    static GeneralVOPtr shownGeneral();
    static const rt::DisplayObject* shownArea();
    static void hideCard();

protected:
    void reset() override;
};

#pragma once
// The panel of a player tapped in the city, over the HUD skin's
// "otherInfo" child (it does not take the child out of the skin):
// "nameLabel" shows the player's coloured name, "lvLabel" "Lv " and the
// level. A record shows the panel, none hides it ("OTHER_INFO").
//
// Four buttons act on the shown player and then clear the panel:
// "infoLabel" (client text 200) asks for the player's card ("CARD_INFO_S"),
// "friendLabel" (201) adds the player as a friend ("FRIEND_ADD_S", list 0),
// "chatLabel" (202) opens the chat window with a whisper to the player
// ("/" + name + " "), "teamLabel" (222) challenges the player
// ("INITTE_PVP_S"). Without a record a tap does nothing.
#include <memory>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

class OtherInfoComponent {
public:
    explicit OtherInfoComponent(std::shared_ptr<rt::DisplayObject> skin);

    void setData(GeneralVOPtr general);
    const GeneralVOPtr& data() const { return data_; }
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    void act(const std::string& button);

    std::shared_ptr<rt::DisplayObject> skin_;
    GeneralVOPtr data_;
    rt::ListenerScope taps_;
};

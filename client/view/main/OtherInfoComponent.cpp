/*
 * Ties the buttons of the panel skin to one handler by name and holds the tapped player's record
 * until a button uses it. The constructor labels the buttons and listens to them once; setData
 * stores a record, shows or hides the skin and fills the text fields. act then turns the button's
 * name into a facade message and clears the record through setData, so one record serves one
 * action.
 */
#include "view/main/OtherInfoComponent.h"

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"

namespace {

struct Action {
    const char* button;
    uint32_t label;  // client text
};
// Each name must match a branch in act(): a button listed here without one would send nothing and
// still clear the panel on a tap.
constexpr Action kActions[] = {{"infoLabel", 200}, {"friendLabel", 201}, {"chatLabel", 202}, {"teamLabel", 222}};

}  // namespace

OtherInfoComponent::OtherInfoComponent(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (!panel) {
        rt::trace("OtherInfoComponent: no skin; the panel shows nothing");
        return;
    }
    for (const Action& a : kActions) {
        auto button = panel->getChildByName(a.button);
        // A button missing from the skin is logged and skipped, so the others still get their
        // labels and taps.
        if (!button) {
            rt::trace("OtherInfoComponent: the skin has no", "\"" + std::string(a.button) + "\"");
            continue;
        }
        ButtonTool::addLabel(*button, ClientText::get(a.label));
        const std::string name = a.button;
        taps_.listen(*button, rt::MouseEvent::CLICK, [this, name](rt::Event&) { act(name); });
    }
}

void OtherInfoComponent::setData(GeneralVOPtr general) {
    data_ = std::move(general);
    if (!skin_) return;
    // Visibility is set before the null check below, because a null record has to reach this line
    // to hide the panel. The labels keep their old text until the next record.
    skin_->setVisible(data_ != nullptr);
    if (!data_) return;
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (!container) return;
    if (auto* name = dynamic_cast<rt::TextField*>(container->getChildByName("nameLabel").get()))
        name->setHtmlText(colorNameOf(*data_));
    if (auto* lv = dynamic_cast<rt::TextField*>(container->getChildByName("lvLabel").get()))
        lv->setText("Lv " + std::to_string(coreOf(*data_).lv));
}

void OtherInfoComponent::act(const std::string& button) {
    if (!data_) return;
    // A copy of the name stays valid for the whole call, even if a receiver of the message changes
    // data_ while it is being sent.
    const std::string name = coreOf(*data_).name;
    auto& facade = rt::Facade::getInstance();
    if (button == "infoLabel") {
        facade.send(PacketConst::CARD_INFO_S, name);
    } else if (button == "friendLabel") {
        facade.send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS});
    } else if (button == "chatLabel") {
        facade.send(EventConst::SHOW_UI,
                    UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_WHISPER_SHOW, "/" + name + " "));
    } else if (button == "teamLabel") {
        facade.send(PacketConst::INITTE_PVP_S, name);
    }
    setData(nullptr);
}

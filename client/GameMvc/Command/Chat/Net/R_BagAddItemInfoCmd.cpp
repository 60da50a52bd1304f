/*
 * Decodes a gain notice whose tail may be missing, then serves up to three outputs picked by
 * independent flag bits; flags 5, for example, gives a chat line and a floating message. The chat
 * line takes the text in the notice colour with the item and generals attached. The alert and the
 * floating message share a second copy in which the names have their own colours.
 */
#include "GameMvc/Command/Chat/Net/R_BagAddItemInfoCmd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/Chat/Net/NoticeColours.h"
#include "GameMvc/Command/Chat/Net/R_ChatAddMessageCmd.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "rt/core/Trace.h"

namespace {

constexpr int32_t DEFAULT_COLOUR = 1;

// The text in a run of the notice colour; an index outside the table leaves
// it in the field's own colour.
std::string inNoticeColour(const std::string& text, int32_t index) {
    const auto& colours = GameConst::GAME_SYSTEM_MESSAGE_COLORS;
    // The index counts from 1: index 3 reads entry 2, and 0 is refused before the subtraction.
    if (index < 1 || index > int32_t(colours.size())) {
        rt::trace("R_BagAddItemInfoCmd: colour index", index, "lies outside 1 to", colours.size(),
                  "; the notice keeps the text's own colour");
        return text;
    }
    return std::string("<font color='") + colours[size_t(index - 1)] + "'>" + text + "</font>";
}

// Null stands for no item, whatever the cause: a negative place, no bag, a place past its end or
// an empty slot. Callers must test the result.
ItemVoPtr bagItemAt(int32_t place) {
    if (place < 0) return nullptr;
    auto bag = rt::find<BackpackProxy>();
    if (!bag || size_t(place) >= bag->items().size()) return nullptr;
    return bag->items()[size_t(place)];
}

}  // namespace

void R_BagAddItemInfoCmd::read(RecvPacket& packet) {
    const int32_t flags = packet.readByte();
    const std::string text = chatline::boundBody(packet.readStr());
    const int32_t colour = packet.bytesAvailable() > 0 ? packet.readByte() : DEFAULT_COLOUR;
    int32_t place = NO_ITEM;
    std::optional<std::vector<std::shared_ptr<GeneralVO>>> generals;
    // The place and the general block come as a pair behind one check: a body with bytes left here
    // has to hold both.
    if (packet.bytesAvailable() > 0) {
        place = packet.readShort();
        generals = R_ChatAddMessageCmd::readGenearlInfo(packet);
    }

    const std::string coloured = inNoticeColour(text, colour);
    // This is the bag's own record, not a copy, so a chat line that carries it shares the object
    // with the bag.
    const ItemVoPtr item = bagItemAt(place);

    if (flags & CHAT_LINE) {
        if (auto chat = rt::find<ChatProxy>()) {
            ChatMessage line(ChatProxy::CHAT_SYSTEM, 1, coloured);
            if (item) line.items = std::vector<ItemVoPtr>{item};
            // Copied, not moved, because the name colouring further down still reads the generals.
            line.generalvos = generals;
            chat->AddMessage(std::move(line));
            if (chat->currentChannel == ChatProxy::CHAT_SYSTEM)
                send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(ChatProxy::CHAT_SYSTEM));
        }
    }

    // The name runs are set inside the notice colour's run, so the words around them keep the
    // notice colour. The chat line above was built from the uncoloured names.
    std::string named = coloured;
    if (item) named = notices::colourFirst(named, "【", item->plainName(), "】", notices::qualityColour(item->quality));
    if (generals)
        for (const auto& general : *generals)
            if (general)
                named = notices::colourFirst(named, "【", coreOf(*general).name, "】",
                                             notices::qualityColour(lookOf(*general).quality()));

    if (flags & ALERT) {
        AlertOptions alert;
        // Copied, since the floating message may need the same text when both bits are set.
        alert.desc = named;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, std::move(alert));
    }
    if (flags & FLOATING) send(EventConst::SYSTEM_MESSAGE_ADD, named);
}

GAME_COMMAND(R_BagAddItemInfoCmd)

#pragma once
// "AFFICHE_R" (op 315), an announcement: byte type, byte count, byte
// position, text, then the four attachment blocks of the chat packets
// (items, generals, mount, zippo). Dropped unread while the highest gate
// reached (MapGateProxy::maxNote) is 5 or less.
//
// The chat copy is {channel 10, systemType 0, the text as it came, the four
// blocks}. The banner's copy colours, by quality, the first occurrence of
// each item's name in 【】, then each general's in 『』, the mount's in 「」
// and the zippo's in 〖〗 (a quality outside 1 to 6 stays uncoloured).
// Position 2 goes to the chat only (the shown channel redrawn when it is 4,
// 5 or 10); any other to the banner (PublicNotificationMediator::addNote),
// position 3 keeping the chat copy in the note.
#include "GameMvc/Command/ReplyCommand.h"

class R_AffichePublicNoteCmd : public ReplyCommand {
public:
    static constexpr int32_t LEAST_GATE = 5;  // at or below it nothing is announced

protected:
    void read(RecvPacket& packet) override;
};

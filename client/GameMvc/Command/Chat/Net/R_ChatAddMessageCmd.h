#pragma once
// "CHAT_ADD_MESSAGE_R" (body: a ChatPacket, the unread body of a chat op and
// its channel): bool isGm, text name; channel 6 a text server; channel 3 a
// text server and a text other name (the recipient); then the text message.
// Bytes after it are not read. A line whose sender is the player is the
// player's own; a whisper then shows the recipient. Both partners of a
// whisper become the newest whisper partner. The shown channel is redrawn
// when it holds the line (or is "all"); the mini chat always.
//
// The four readers of attachment blocks, also read by the announcement and
// gain notice packets, each leave the body after their block:
// - items: byte n, then n entries of byte kind and int config id, an
//   equipment record following for kind 2. An id the catalogues lack is
//   left out of the list (its equipment record is read past);
// - generals: byte n, then n general tip records;
// - mount: bool present, then text name and the ints id, mAttack, mDefense,
//   tAttack, tDefense, sAttack, hp and quality (0 taken as 1);
// - zippo: bool present, then the ints zippo id, mAttack, mDefense,
//   tAttack, tDefense, sAttack and hp over the configured zippo of that id
//   (none when the table lacks it; the stats are read all the same).
// A count of 0 gives none; a negative count an empty list.
#include <memory>
#include <optional>
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"

class GeneralVO;
class ItemVo;
class MountVo;
class ZippoVO;

class R_ChatAddMessageCmd : public ChatReplyCommand {
public:
    static std::optional<std::vector<std::shared_ptr<ItemVo>>> readItemVo(RecvPacket& body);
    static std::optional<std::vector<std::shared_ptr<GeneralVO>>> readGenearlInfo(RecvPacket& body);
    static std::shared_ptr<MountVo> readMountInfo(RecvPacket& body);
    static std::shared_ptr<ZippoVO> readZippoInfo(RecvPacket& body);

protected:
    void read(RecvPacket& packet, int channel) override;
};

#pragma once
// The intelligence book packets of the team board's intelligence tab.
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

// "GENERAL_LEARN_APTITUDEBOOK_S" with a book id: op 299 with byte mode (2
// while the tab's batch-study box is ticked, else 1), int the id of the
// general the tab shows (0 when none), int the book id.
class S_GeneralLearnAptitudebookCmd : public RequestCommand<PacketConst::GENERAL_LEARN_APTITUDEBOOK_S> {
protected:
    void run(const int32_t& bookId) override;
};

// "GENERAL_LEARN_APTITUDEBOOK_R" (op 299): int general id, int book id, int
// the book's experience, int the general's books learned. A general not in
// the roster changes nothing; a book it lacks changes only bookNum. The tab,
// once bound, redraws the cell of that very book.
class R_GeneralLearnAptitudebookCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "GENERAL_APTITUDEBOOK_ADD_R" (op 300): int general id, int n, n x int
// book id: each the general's first book of that id opens. The tab shows
// the general again when it shows that general.
class R_GeneralAptitudeBookAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

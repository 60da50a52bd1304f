#pragma once
// The arena's record readers (little-endian; text = uint16 byte count and
// UTF-8). Each reads its whole record, so a short body throws
// PacketUnderflow before the caller changes anything. The player of a
// record is the general template of the id the server names, then given the
// server's fields; an id in no template table still gives a record (a bare
// general with that id: no portrait, no figure), so the entries after it
// are read as sent.
//   rank entry: text role key, int create id, int template id, short level,
//     text name, int rank, int title;
//   report: int report id, text role key, short type, short win type, int
//     old rank, int new rank, text name, int template id;
//   challengeable player: text role key, int template id, short level, text
//     name, int rank;
//   streak king: int template id, text name, int win count, int rank.
#include <cstdint>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "VO/challenge/ChallengePlayerVo.h"
#include "VO/challenge/ChallengeRankVo.h"
#include "VO/challenge/ChallengeReportVo.h"
#include "VO/challenge/ChallengeWinnerVo.h"

class RecvPacket;

class ChallengeInfoRead {
public:
    // Client texts of the report line.
    static constexpr uint32_t TEXT_CHALLENGED = 4859, TEXT_CHALLENGED_BY = 4860, TEXT_WON = 4861, TEXT_LOST = 4862,
                              TEXT_RANK_KEPT = 4863, TEXT_RANK_UP = 4864, TEXT_RANK_DOWN = 4865,
                              TEXT_KNOCKED_OUT = 4868;

    static ChallengeRankVo readRankVo(RecvPacket& packet);
    static ChallengeReportVo readReportVo(RecvPacket& packet);
    static ChallengePlayerVo readPlayerVo(RecvPacket& packet);
    static ChallengeWinnerVo readStreakWinner(RecvPacket& packet);

    // The player of a record: the template of `id`, or a bare general with
    // that id when no table holds it.
    static GeneralVOPtr playerOf(int32_t id);
    // The player's name as a link: the event text is the name, the label
    // the coloured name, underlined. The name is escaped in both, so quotes
    // and tags in a name stay text.
    static std::string nameLink(const GeneralVO& player);
    // The report's line: the opening by type and outcome with the other
    // player's link, then the rank clause.
    static std::string reportDesc(const ChallengeReportVo& report);
};

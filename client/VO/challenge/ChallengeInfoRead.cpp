/*
 * Turns arena packet entries into ladder, report, opponent and streak king records. Each reader
 * takes its fields in wire order, gets a general from playerOf and writes the packet's values over
 * it. A report also gets its sentence, built from the fields just read.
 */
#include "VO/challenge/ChallengeInfoRead.h"

#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"
#include "VO/GeneralVO.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace {

constexpr const char* SLOT = "{xx}";

std::string fill(uint32_t text, const std::string& value) {
    return StringTool::replace(ClientText::get(text), SLOT, value);
}

}  // namespace

// Falls back to a bare general carrying just the id when the catalogue has none, so the readers
// can write to the result without a null check.
GeneralVOPtr ChallengeInfoRead::playerOf(int32_t id) {
    if (auto player = Catalogues::createGeneral(uint32_t(id))) return player;
    auto bare = std::make_shared<GeneralVO>();
    bare->id = id;
    bare->xmlId = id;
    return bare;
}

ChallengeRankVo ChallengeInfoRead::readRankVo(RecvPacket& packet) {
    // Held in a local, since the general that takes the key can be made only once the id further
    // on is read.
    std::string key = packet.readUTF();
    const int32_t createId = packet.readInt();
    const int32_t id = packet.readInt();
    const int16_t level = packet.readShort();
    std::string name = packet.readUTF();
    const int32_t rank = packet.readInt();
    const int32_t title = packet.readInt();
    ChallengeRankVo vo;
    vo.player = playerOf(id);
    vo.player->index2 = std::move(key);
    vo.player->createId = createId;
    vo.player->lv = uint32_t(level);
    vo.player->name = std::move(name);
    vo.rank = rank;
    vo.title = std::to_string(title);
    return vo;
}

ChallengeReportVo ChallengeInfoRead::readReportVo(RecvPacket& packet) {
    ChallengeReportVo vo;
    vo.reportId = packet.readInt();
    std::string key = packet.readUTF();
    vo.type = packet.readShort();
    vo.winType = packet.readShort();
    vo.oldRank = packet.readInt();
    vo.rank = packet.readInt();
    std::string name = packet.readUTF();
    const int32_t id = packet.readInt();
    vo.targetPlayer = playerOf(id);
    vo.targetPlayer->index2 = std::move(key);
    vo.targetPlayer->name = std::move(name);
    // Comes last: the sentence needs the type, the outcome, both ranks and the opponent's name.
    vo.desc = reportDesc(vo);
    return vo;
}

ChallengePlayerVo ChallengeInfoRead::readPlayerVo(RecvPacket& packet) {
    std::string key = packet.readUTF();
    const int32_t id = packet.readInt();
    const int16_t level = packet.readShort();
    std::string name = packet.readUTF();
    const int32_t rank = packet.readInt();
    ChallengePlayerVo vo;
    vo.player = playerOf(id);
    vo.player->index2 = std::move(key);
    vo.player->lv = uint32_t(level);
    vo.player->name = std::move(name);
    vo.rank = rank;
    return vo;
}

ChallengeWinnerVo ChallengeInfoRead::readStreakWinner(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    std::string name = packet.readUTF();
    ChallengeWinnerVo vo;
    // The win count precedes the rank on the wire, so these two reads must keep their order.
    vo.winCount = packet.readInt();
    vo.rank = packet.readInt();
    vo.player = playerOf(id);
    vo.player->name = std::move(name);
    return vo;
}

// The link's event carries the escaped plain name, while the visible label is the coloured one.
std::string ChallengeInfoRead::nameLink(const GeneralVO& player) {
    return "<a href='event:" + StringTool::escapeHtml(player.name) + "'><u>" + colorNameOf(player) + "</u></a>";
}

// Joins an outcome part, chosen by type, to a rank part. An unknown type leaves the first part
// empty, and a report without an opponent fills the slot with nothing.
std::string ChallengeInfoRead::reportDesc(const ChallengeReportVo& report) {
    const bool won = report.winType > 0;
    const std::string link = report.targetPlayer ? nameLink(*report.targetPlayer) : std::string();
    const std::string outcome = ClientText::get(won ? TEXT_WON : TEXT_LOST);
    std::string desc;
    switch (report.type) {
    case 1: desc = fill(TEXT_CHALLENGED, link) + outcome; break;
    case 2:
    case 4: desc = fill(TEXT_CHALLENGED_BY, link) + outcome; break;
    // The outcome text belongs to the lost branch alone; a won type 3 uses the knock-out text by
    // itself.
    case 3: desc = won ? fill(TEXT_KNOCKED_OUT, link) : fill(TEXT_CHALLENGED, link) + outcome; break;
    default: break;
    }
    const std::string rank = std::to_string(report.rank);
    // A smaller number is a better rank: from 8 to 5 takes the rank-up text with 5, from 5 to 8
    // the rank-down text with 8. An unchanged rank takes the rank-kept text, except that a won
    // type 3 just ends with a full stop.
    if (report.rank < report.oldRank) desc += (report.type == 3 ? "，" : "") + fill(TEXT_RANK_UP, rank);
    else if (report.rank > report.oldRank) desc += fill(TEXT_RANK_DOWN, rank);
    else desc += report.type == 3 && won ? std::string("。") : fill(TEXT_RANK_KEPT, rank);
    return desc;
}

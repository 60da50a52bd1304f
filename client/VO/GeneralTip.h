#pragma once

#include <memory>
#include <string>
#include <vector>

class GeneralVO;
class PlayerVO;
class RecvPacket;

// What a figure's tip and its talk show: descriptions and lines.
struct GeneralTip {
    std::string desc;
    std::string talk;
    std::vector<std::string> sceneTalk;
    std::string tipDesc;  // converted

    // Reads one general tip record (chat attachments): the template's
    // general with the record's values. Null when the template is in no
    // table.
    static std::shared_ptr<GeneralVO> read(RecvPacket& body);
};

GeneralTip& tipOf(GeneralVO& general);
const GeneralTip& tipOf(const GeneralVO& general);
GeneralTip& tipOf(PlayerVO& player);
const GeneralTip& tipOf(const PlayerVO& player);

#pragma once
// One push message of the secretary overlay: the text (already in markup,
// brackets turned into angle brackets), up to four link entries and how
// the message goes away. The link kinds 1 to 4 are also the kinds of the
// feature links ("OPEN_SECRETARY_OPENUI_CMD").
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class GirlPushMsgVo {
public:
    static constexpr int32_t CANCEL = -1;      // [-1, id, label]
    static constexpr int32_t OPENSHOP = 1;     // [1, link id, label, hide delay s]
    static constexpr int32_t OPENUI = 2;       // [2, link id, label, hide delay s]
    static constexpr int32_t OPENHELP = 3;     // [3, link id, label, hide delay s]
    static constexpr int32_t URL = 4;          // [4, label, address, extra]
    static constexpr int32_t ITEM = 5;         // [5, label]
    static constexpr int32_t LEVELREWARD = 6;  // [6, label]
    static constexpr std::size_t MAX_LINKS = 4;

    using Field = std::variant<int32_t, std::string>;
    using Entry = std::vector<Field>;

    std::string msg;
    std::vector<Entry> pushInfos;  // at most MAX_LINKS, each led by its kind
    int32_t hideTime = 5000;       // ms
    bool atuoHide = false;         // hide after hideTime
    int32_t pushNum = 0;           // shown in the dialogue's count field

    // The link text of an entry: its fields joined by "|" in the order its
    // kind uses (kind, id, hide delay for 1 to 3; kind, label, address,
    // extra for 4; the kind alone for 5 and 6; kind and id for -1).
    static std::string linkText(const Entry& entry);
    // The label an entry shows ("" for an entry too short to have one).
    static std::string label(const Entry& entry);
};

// The figure's actions ("SECRETARY_MODEL_ACTION_CHANGE").
namespace GirlModelAction {
inline constexpr int32_t stand = 1, kiss = 2, gift = 3, enjoy1 = 4, enjoy2 = 5, enjoy3 = 6, enjoy4 = 7, enjoy5 = 8,
                         effect = 9, pushMsg = 10;
}

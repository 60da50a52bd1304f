#pragma once
// One mail of the player's mailbox as the client holds it: the header from
// the list and new-mail packets, the body (content, the four amounts and
// the attachments) once the mail has been opened. A mail being sent uses
// the same record: `name` the title, `sender` the recipient, `content` the
// text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One attachment: an item of the catalogue, its count and its expiry in the
// item record's form (-2 no time limit, -1 expired, else milliseconds; held
// in 64 bits, as a month in milliseconds passes 32).
struct EmailAppend {
    int32_t id = 0;
    int32_t count = 0;
    int64_t expiry = -2;
    bool operator==(const EmailAppend&) const = default;
};

struct EmailVo {
    static constexpr int32_t SYSTEM = 0;  // `type` of a system mail; any other is a player's

    int32_t id = 0;
    bool selected = false;  // ticked on the mail board; the client's own
    bool isRead = false;    // never cleared once set
    int32_t type = SYSTEM;
    std::string name;     // the title
    std::string sender;   // the sender; the recipient of a mail being sent
    std::string content;  // rich text; valid once isData is set
    std::string time;     // as the server formats it
    bool hasAppends = false;
    bool isData = false;  // the body has arrived
    int32_t cash = 0, money = 0, gift = 0, honor = 0;
    std::vector<EmailAppend> appends;

    bool fromPlayer() const { return type != SYSTEM; }
};

using EmailVoPtr = std::shared_ptr<EmailVo>;

#pragma once
// The body of "SHOW_ALERT": what an alert says and does. Every field is
// optional, except that `id` or `desc` must give the message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

struct AlertOptions {
    // A do-not-remind key: the numbers of GameConst::ALERT_NOT_POINT_INDEX,
    // or any other value (one feature uses a text).
    using TodayKey = std::variant<int32_t, std::string>;

    uint32_t id = 0;                    // client text id of the message; non-zero replaces desc
    std::string desc;                   // the message, rich text
    bool isMask = false;                // dim and block the stage behind the panel
    bool hasNoBtn = false;              // show the no button
    std::function<void()> yesFun;       // run on yes
    std::function<void()> noFun;        // run on no
    std::optional<TodayKey> targetBtn;  // shows the "not today" check box
    int32_t yesLableId = 0;             // client text id of the yes caption, used when above 0
    int32_t noLableId = 0;              // client text id of the no caption, used when above 0
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One target of a task. The task tables give everything but count, which
// the task packets report.
class TaskTargetVO {
public:
    int32_t taskId = 0;
    std::string name;        // converted
    int32_t type = 0;        // target kind; corps targets are kind 5
    int32_t count = 0;       // progress reported by the server
    int32_t maxCount = 0;    // progress needed
    int32_t searchType = 0;  // what task tracing walks to: 0 none, 1 NPC, 2 gate, 3 room, 4 board
    int32_t searchId = 0;
    int32_t searchGateType = 0;  // mode of the gate for trace kind 2

    // One target line: `text` in #c2c2c2, then the progress mark, green
    // (#25c206) once count reaches maxCount, else red (#f20707). Kinds 8,
    // 10, 11, 12, 14, 15, 22, 26, 27, 28 mark done or not done (client texts
    // 471, 472); 6, 9, 18 to 21, 23, 24 carry no mark; every other kind
    // "(count/maxCount)".
    std::string getTargetStr(const std::string& text) const;
    // The line of the plain name.
    std::string targetStr() const { return getTargetStr(name); }
    // The line of the task board: while unfinished, the underlined name
    // links to its trace ("event:" searchType "and" searchId "and" taskId
    // "and" searchGateType) or, for the bookmark target (kind 28) without a
    // trace, to "event:collectand" + taskId; otherwise the plain name.
    std::string targetStr1() const;
    bool finished() const { return count >= maxCount; }
};

using TaskTargetVOPtr = std::shared_ptr<TaskTargetVO>;

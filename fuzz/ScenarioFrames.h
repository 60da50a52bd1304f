#pragma once
// The server frames of a test server scenario (tools/testserver/scenarios,
// format in tools/testserver/Scenario.h) as frames of the replies target:
// the bodies the server really sends, written by the server's own encoder.
//
// The frames of a rule are those of its send actions (a flood's frame once),
// the actions in the order of their delays, each action `count` times (at
// most a few); raw bytes that are whole server frames count as frames.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ReplyFrames.h"

namespace fuzz::replies {

struct ScenarioRule {
    std::optional<uint16_t> on;  // the client op that starts it; none: the connection (or any op)
    std::vector<Frame> frames;
};

// The rules of a scenario file, the connection's actions first; false with
// the reason when the file cannot be read or is no scenario.
bool scenarioRules(const std::string& path, std::vector<ScenarioRule>& out, std::string& error);

// The demo's entry: its answers to LOGIN (op 1) and to ENTER (op 2), the
// first rule of each, from the player snapshot to the other players walking
// in the city. Read once; empty (with one line on stderr) when the demo
// cannot be read.
const std::vector<Frame>& loginFrames();
const std::vector<Frame>& enterFrames();

// The folder of the scenarios.
std::string scenarioFolder();

// Seeds of the scenarios, appended to `out`: per scenario file, in name
// order, the frames of its rules in order as inputs of at most kMaxInput
// bytes ("scenario-<file>", then "scenario-<file>-2", ...); a frame longer
// than an input is left out. False with the reason when a
// scenario cannot be read.
bool scenarioInputs(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, std::string& error);

}  // namespace fuzz::replies

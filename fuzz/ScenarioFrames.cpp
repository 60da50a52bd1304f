/*
 * Reads test server scenarios and turns their actions into frames. scenarioRules() loads one file
 * and passes each rule's actions through actionFrames(), which has the server's encoder write the
 * bytes and serverFrames() cut them into op and body. The demo's login and enter answers are taken
 * from those rules once and kept, while scenarioInputs() joins the rules of each file and packs
 * them into seeds.
 */
#include "ScenarioFrames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "testserver/Scenario.h"

namespace fuzz::replies {

namespace {

// The server frames (int32 length, uint16 op, body) of `bytes`, up to the
// first one that is not whole.
void serverFrames(const testserver::Bytes& bytes, std::vector<Frame>& out) {
    size_t at = 0;
    // Six bytes are the smallest frame: the length and the op. The position never passes the end,
    // so the subtraction cannot wrap.
    while (bytes.size() - at >= 6) {
        const uint32_t length = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
                                uint32_t(bytes[at + 3]) << 24;
        // The length includes the op, so less than 2 is no frame. A negative length reads as a
        // huge unsigned one and fails the second test. Length 5 gives a body of 3 bytes, and the
        // next frame starts 9 bytes on.
        if (length < 2 || length > bytes.size() - at - 4) return;
        const uint16_t op = uint16_t(bytes[at + 4] | bytes[at + 5] << 8);
        out.push_back({op, testserver::Bytes(bytes.begin() + long(at + 6), bytes.begin() + long(at + 4 + length))});
        at += 4 + length;
    }
}

// A repeated action's frames twice at most: enough for a reader to see a
// value arrive again.
constexpr int kMostRepeats = 2;

void actionFrames(const std::vector<testserver::Action>& actions, std::vector<Frame>& out) {
    std::vector<const testserver::Action*> order;
    for (const auto& a : actions) order.push_back(&a);
    // Actions with equal delays stay in file order. The delay decides only the order; the frames
    // carry no timing.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->delayMs < b->delayMs; });
    for (const testserver::Action* a : order) {
        // A count of 0 or less still gives one pass, and a count of 50 gives two.
        for (int i = 0; i < std::clamp(a->count, 1, kMostRepeats); ++i) {
            for (const auto& frame : a->frames) {
                testserver::Bytes bytes;
                std::string error;
                // A frame the encoder refuses is skipped and its reason dropped; the action's
                // other frames are still used.
                if (testserver::encodeFrame(frame, bytes, error)) serverFrames(bytes, out);
            }
            if (a->raw) serverFrames(*a->raw, out);
            if (a->floodFrame) serverFrames(*a->floodFrame, out);
        }
    }
}

struct Entry {
    std::vector<Frame> login, enter;
};

// A failed read is kept as well: later calls return the same empty lists without trying again.
const Entry& entry() {
    static const Entry e = [] {
        Entry out;
        std::vector<ScenarioRule> rules;
        std::string error;
        if (!scenarioRules(scenarioFolder() + "/demo.json", rules, error)) {
            std::fprintf(stderr, "replies: the demo scenario cannot be read (%s); inputs start before the login\n",
                         error.c_str());
            return out;
        }
        for (auto& rule : rules) {
            // A rule without frames does not fill the slot, so the first one that has some wins.
            // The connection's rule has no op and so equals neither 1 nor 2.
            if (rule.on == 1 && out.login.empty()) out.login = std::move(rule.frames);
            else if (rule.on == 2 && out.enter.empty()) out.enter = std::move(rule.frames);
        }
        return out;
    }();
    return e;
}

}  // namespace

bool scenarioRules(const std::string& path, std::vector<ScenarioRule>& out, std::string& error) {
    const auto doc = testserver::readScenarioFile(path, error);
    if (!doc) return false;
    testserver::Scenario scenario;
    if (!testserver::loadScenario(*doc, scenario, error)) return false;
    // The list is cleared only once the scenario has loaded, so a failure leaves the caller's
    // rules as they were. The connection's rule is added even when it has no actions, so a
    // successful result is never empty.
    out.clear();
    out.push_back({});
    actionFrames(scenario.onConnect, out.back().frames);
    for (const auto& rule : scenario.rules) {
        out.push_back({rule.op, {}});
        actionFrames(rule.actions, out.back().frames);
    }
    return true;
}

const std::vector<Frame>& loginFrames() { return entry().login; }
const std::vector<Frame>& enterFrames() { return entry().enter; }

bool scenarioInputs(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(scenarioFolder(), ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    if (ec) {
        error = "cannot list " + scenarioFolder() + ": " + ec.message();
        return false;
    }
    // The directory gives its entries in no fixed order; sorting makes the seeds come out in the
    // same order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::vector<ScenarioRule> rules;
        // One unreadable file ends the whole call, and the seeds of the files before it are
        // already in the caller's list.
        if (!scenarioRules(file.string(), rules, error)) return false;
        std::vector<Frame> run;
        for (auto& rule : rules)
            for (auto& frame : rule.frames) run.push_back(std::move(frame));
        // The rules were joined into one run first, so an input may hold frames of several rules,
        // but never of two files.
        for (auto& seed : inputs("scenario-" + file.stem().string(), run)) out.push_back(std::move(seed));
    }
    return true;
}

// The path is fixed when the program is built, so the working folder does not matter.
std::string scenarioFolder() { return std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios"; }

}  // namespace fuzz::replies

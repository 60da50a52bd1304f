#pragma once
// The guard of every road: a road's run that writes a diagnostic of missing
// art or of an absent screen fails, whatever else it checks. The lines are
// those of a skin library or class not loaded, a picture, sheet, sound or
// file not found or unreadable, a screen or loader the road asks for that
// is not there, an asset defined twice, and a scripted tap that finds
// nothing to tap. A road that shows such a line on purpose (a refusal it
// plays) names a part of it with allowDiagnostic().
//
// The guard watches the lines as they are written (a trace observer), so
// it sees them whatever sink a test has put in place, repeats included.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "rt/core/Trace.h"

namespace boottest {

class RoadGuard {
public:
    // Parts of the lines that tell of missing art or an absent screen.
    static const std::vector<std::string>& patterns() {
        static const std::vector<std::string> parts = {
            "no skin library loaded as",       // a library asked for before (or without) its load
            "no class named",                  // a skin class the library lacks
            "no picture class",                // a picture class the library lacks
            "cannot read the image",           // a skin's picture file
            "skin: cannot read",               // a skin library's file
            "skin library could not be read",  // a skin library that did not parse
            "not a picture",                   // a picture file that does not decode
            "file not found",                  // any file the loaders asked for
            "cannot read file",                //
            "no such file",                    // a sound
            "no screen is registered as",      // a board the road opens or closes
            "no loader or group named",        // a board's library missing from the loader list
            "no loader named",                 //
            "defined twice",                   // an asset or class defined twice
            "is defined again",                //
            "finds nothing named",             // a scripted tap on a control not on show
        };
        return parts;
    }

    ~RoadGuard() { stop(); }

    // Watches the lines from now on.
    void start() {
        stop();
        lines_.clear();
        order_.clear();
        for (auto& a : allowed_) a.uses = 0;
        id_ = rt::addTraceObserver([this](const std::string& line) { note(line); });
    }
    void stop() {
        if (id_) rt::removeTraceObserver(id_);
        id_ = 0;
    }
    // A part of a line the road writes on purpose.
    void allow(std::string part) { allowed_.push_back({std::move(part), 0}); }

    // Whether a line is one the guard fails a road for.
    bool faulty(const std::string& line) const {
        if (!matchesPattern(line)) return false;
        for (const auto& a : allowed_)
            if (line.find(a.part) != std::string::npos) return false;
        return true;
    }
    // The allowances that no line of missing art or absent screens seen
    // since start() matched, in the order they were given.
    std::vector<std::string> stale() const {
        std::vector<std::string> out;
        for (const auto& a : allowed_)
            if (a.uses == 0) out.push_back(a.part);
        return out;
    }
    // The faulty lines seen, each once with the times it came, in the order
    // of first sight; empty when there were none.
    std::string faults() const {
        std::string out;
        for (const auto& line : order_) {
            const size_t times = lines_.at(line);
            out += "  " + line + (times > 1 ? "  (" + std::to_string(times) + " times)" : "") + "\n";
        }
        return out;
    }

private:
    static bool matchesPattern(const std::string& line) {
        for (const auto& part : patterns())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    static constexpr size_t kKept = 200;  // distinct lines kept for the report

    struct Allowance {
        std::string part;
        size_t uses;  // lines of the run it let pass
    };

    void note(const std::string& line) {
        bool allowed = false;
        if (matchesPattern(line))
            for (auto& a : allowed_)
                if (line.find(a.part) != std::string::npos) {
                    ++a.uses;
                    allowed = true;
                }
        if (allowed || !faulty(line)) return;
        if (lines_.size() >= kKept && !lines_.count(line)) return;
        auto [it, added] = lines_.try_emplace(line, 0);
        ++it->second;
        if (added) order_.push_back(line);
    }

    rt::TraceObserverId id_ = 0;
    std::map<std::string, size_t> lines_;
    std::vector<std::string> order_;
    std::vector<Allowance> allowed_;
};

// What stops a road whose test servers did not start (the test reports it
// as an exception of the test body, after the servers' own failure).
struct RoadStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace boottest

namespace testsupport {

// The boot fixture with the guard on from the end of its set-up to the
// start of its teardown: every road test derives from it.
class GuardedRoadFixture : public BootFixture {
protected:
    // The road's servers (BootFixture::startServers). A road whose servers
    // did not start stops here, their failure its one line, rather than
    // playing its script against nothing for minutes and reading what
    // nobody received.
    void startServers(const std::string& root, std::vector<std::string> httpArgs = {},
                      nlohmann::json scenario = {{"game", nlohmann::json::object()}}) {
        BootFixture::startServers(root, std::move(httpArgs), std::move(scenario));
        if (fatalSoFar()) throw boottest::RoadStopped("the road stops: its test servers did not start");
    }
    void SetUp() override {
        BootFixture::SetUp();
        guard_.start();
    }
    void TearDown() override {
        guard_.stop();
        const bool failedBefore = failedSoFar();
        const std::string faults = guard_.faults();
        if (!faults.empty()) ADD_FAILURE() << "the road wrote lines of missing art or absent screens:\n" << faults;
        // A road that failed before it came to the allowed line says why
        // itself; a stale allowance is only news on a road that ran.
        if (!failedBefore) {
            std::string stale;
            for (const auto& part : guard_.stale()) stale += "  allowDiagnostic(\"" + part + "\")\n";
            if (!stale.empty())
                ADD_FAILURE() << "the road allows lines it no longer writes (remove the allowance, or name the line "
                                 "it is for):\n"
                              << stale;
        }
        BootFixture::TearDown();
    }
    // A line (a part of it) the road shows on purpose.
    void allowDiagnostic(std::string part) { guard_.allow(std::move(part)); }
    // Whether the road has failed so far (fatally).
    virtual bool failedSoFar() const { return HasFailure(); }
    virtual bool fatalSoFar() const { return HasFatalFailure(); }

private:
    boottest::RoadGuard guard_;
};

}  // namespace testsupport

namespace boottest {

using GuardedRoadFixture = testsupport::GuardedRoadFixture;

}  // namespace boottest

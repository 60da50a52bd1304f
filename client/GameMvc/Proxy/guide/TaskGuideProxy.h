#pragma once
// Tutorial state read by the screen framework: whether a guide runs, whether
// its dialogue shows, which screens the running guide uses, the
// feature-open string and the pass flag. This is the small form the shell
// and the login road need; the tutorial driver fills it in when it is built.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

class TaskGuideProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TaskGuideProxy";

    explicit TaskGuideProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // True while a tutorial guide runs.
    bool isRun() const { return isRun_; }
    // Written by the tutorial driver when a guide starts and ends.
    void setRun(bool run) { isRun_ = run; }

    // Stops a running guide and plays guide `id` from its first step, the
    // steps taken from the tutorial script (YoungGuideXMLUtil). Until the
    // tutorial driver plays steps, one diagnostic line names the guide and
    // its step count.
    virtual void startStudyGuide(int32_t id);

    // True while a tutorial dialogue shows.
    bool isTalk = false;
    // Mediator names the running guide uses; empty at the start and the end
    // of a guide, absent before the first guide.
    std::optional<std::vector<std::string>> excludesCloseMediator;
    // One "0" or "1" per open index; "0" (every feature closed) until the
    // enter snapshot arrives. Written by the enter snapshot, "OPEN_LV_R"
    // and "SELF_OPEN_LV" only.
    std::string openStr = "0";
    // Stored from the enter snapshot and the pushed player values; read by
    // nothing yet.
    bool passBtnFlag = false;
    // The open test of an open index on openStr.
    bool hasOpen(uint32_t openIndex) const;
    // The open test of a row of GameConst::OPEN_LV_ARR (its openIndex, 0
    // when it has none); false for a row number outside the table.
    bool hasOpenRow(std::size_t row) const;
    // The same on the registered proxy; false when none is registered.
    static bool rowOpen(std::size_t row);

private:
    bool isRun_ = false;
};

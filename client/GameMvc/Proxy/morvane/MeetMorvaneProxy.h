#pragma once
// The dialogue event with the scientist (event task 160101000): the talks
// and choices of "config/meetmorvanecfg.xml" and the choices the server
// counts as made. The conversation runs through the dialogue box, one
// "SHOW_TALK" a step (kind 4: no skip button), each step's end showing the
// next:
//   opening k (k = 0 to 2 made): talk k, whose last step offers the choice
//     lines; a linked line (index 1 to 3) sends "TALK_MORVANE_S" and waits
//     for the server; the box's quit (or the leave row) plays the leave
//     row's farewell and ends;
//   result: a success plays the choice's reward display, then its success
//     talk; a failure its failure talk at once; then the next start;
//   closing: talk 3, once three are made or while the made list has not
//     arrived; then the conversation ends.
// The end runs the continuation of the last start, once. More than three
// made show nothing and end at once, so a tutorial step that started the
// talk goes on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VO/morvane/MorvaneChooseVo.h"
#include "rt/mvc/Facade.h"

class MeetMorvaneProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MeetMorvaneProxy";
    static constexpr int32_t CHOICES = 3;    // choices made to close the event
    static constexpr int32_t QUIT = 3;       // the box's quit button at the prompt
    static constexpr int32_t TALK_KIND = 4;  // lines without a skip button
    static constexpr const char* MADE_COLOUR = "#999999";
    static constexpr const char* OPEN_COLOUR = "#d57401";

    explicit MeetMorvaneProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::optional<std::vector<int32_t>> chooseInfo;  // indexes made, in order; none before op 480
    std::vector<std::string> totalArr;               // the four talks
    std::vector<MorvaneChooseVoPtr> chooseArr;       // the choices, then the leave row
    std::vector<std::string> curTalkArr;             // the steps of the talk shown
    std::function<void()> callbackFun;               // run when the conversation ends
    bool loaded = false;                             // totalArr and chooseArr read

    // The choices made; 3 before the server's list arrived.
    int32_t getHasChooseNum() const;
    int32_t getIsChooseByIndex(int32_t index) const;
    MorvaneChooseVoPtr getChooseVoByIndex(int32_t index) const;
    // Reads the file once.
    void load();
    // The talk that fits the number of choices made.
    void startSay();
    // The server's answer to a choice.
    void setChooseResult(int32_t index, bool success);
    // The answer at the prompt: the position 0 to 2 of the line, or 3 (quit).
    void chooseSendSever(int32_t position);
    // The choice lines joined by "|": made ones grey, the others links.
    std::string choiceLines() const;
    // The talk now shown; every talk and every end counts it on.
    uint64_t talkNumber() const { return talk_; }

private:
    enum class Then { Choose, Restart, End };
    void say(std::vector<std::string> steps, Then then);
    void step(size_t at, Then then);
    void end();
    uint64_t talk_ = 0;  // bumped by every talk: a step of an older talk does nothing
};

#pragma once
// The task tracker of the HUD ("TaskBustMediator"): the clip "task_mc" of
// the main screen's skin stands for the task the store chooses
// (TaskProxy::getRightTopGetGuideTaskVo) and a tap traces it.
//
// Clip parts: frames 1-3 the NPC portraits (portrait icons 3, 10, 7),
// frame 4 a gate, room or board target, frame 5 an elite gate; "txt" the
// task's name and progress (takes no touches), "state1" the hand-in mark,
// "state2" the can-accept mark; bitmap digits ("topTaskNumBitmapData" of
// "mainUISwf", cells 35 x 40, spacing -10) at y -55 show a gate's number.
// Missing parts are skipped; an NPC without a portrait frame (an icon other
// than 3, 10, 7, or no row) leaves the clip on the frame it shows.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/task/TaskVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class BitmapText;

class TaskBustMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "TaskBustMediator";
    static constexpr const char* LIBRARY = "mainUISwf";
    static constexpr const char* DIGITS = "topTaskNumBitmapData";
    static constexpr int DIGIT_WIDTH = 35, DIGIT_HEIGHT = 40, DIGIT_SPACING = -10;
    static constexpr double DIGITS_Y = -55;
    static constexpr int GATE_FRAME = 4, ELITE_FRAME = 5;
    static constexpr uint32_t TEXT_LEVEL_NEED = 492, TEXT_GATE_NEED = 493;

    explicit TaskBustMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TaskBustMediator() override;

    // Takes the tracker clip: places it at (stage width - half its width,
    // its height), at frame 1, "txt" without touches and with a black glow,
    // the digits hidden; wires its tap.
    virtual void init(const std::shared_ptr<rt::DisplayObject>& clip);

    // What the clip shows for a task: frame 0 keeps the frame.
    struct Look {
        int frame = 0;
        bool txtVisible = false, handIn = false, canAccept = false;
        std::string txt, tip, digits;  // digits empty: hidden
        bool changed = false;          // false: a display state that changes nothing
    };
    static Look lookOf(const TaskVO& task);
    // The tap on a task.
    static void tap(const TaskVO& task);

    // Redraws from the store's choice; with none the clip keeps its picture.
    void updateViewInfo();
    TaskVOPtr currentTaskvo;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    std::shared_ptr<rt::DisplayObject> clip() const { return clip_; }
    std::shared_ptr<BitmapText> digits() const { return digits_; }

private:
    std::shared_ptr<rt::DisplayObject> clip_;
    std::shared_ptr<BitmapText> digits_;
    rt::ListenerScope listeners_;
};

#pragma once
// The corps boss damage ranking ("CorpsBossHurtRankMediator", registered at
// start, no board), built at its first show from "corpsBossHurtRankSkin" of
// "corpsBaseSwf": titleLabel (client text 3723); inside containerSp the
// label selfHurt_label (3724), selfHurt_txt, selfpersent_txt and the rows
// item1-item5 (hidden at first; rank_txt, name_txt, hurt_txt, persent_txt;
// rows 1-3 in orange, purple and blue). info_btn (starting on frame 2)
// folds dragSp, containerSp and titleLabel away and back. show puts it at
// y 70 against the right edge of the stage (again on each resize); hide
// hides and empties it. Before the first show it ignores its notifications.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

class CorpsBossHurtRankMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "CorpsBossHurtRankMediator";
    static constexpr const char* LIBRARY = "corpsBaseSwf";
    static constexpr uint32_t TEXT_TITLE = 3723, TEXT_SELF = 3724;
    static constexpr int ROWS = 5;
    static constexpr double Y = 70;
    static constexpr std::array<uint32_t, 3> TOP_COLOURS{0xFF7800, 0xC000FF, 0x0071FF};

    explicit CorpsBossHurtRankMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void show(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    void hide();
    void fold();

    struct Row {
        std::shared_ptr<rt::DisplayObjectContainer> view;
        std::shared_ptr<rt::TextField> rank, name, hurt, share;
    };
    std::shared_ptr<rt::DisplayObjectContainer> panel;
    std::array<Row, ROWS> rows;
    std::shared_ptr<rt::TextField> titleLabel, selfHurt, selfShare;
    std::shared_ptr<rt::MovieClip> infoBtn;
    std::shared_ptr<rt::DisplayObject> dragSp, containerSp;

private:
    void build();
    void place();
    void hideRows();

    bool watching_ = false;
    rt::ListenerScope listeners_;
};

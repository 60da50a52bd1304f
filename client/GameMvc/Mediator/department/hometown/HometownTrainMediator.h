#pragma once
// The team board's training tab, registered as "HometownTrainMediator". So
// far it holds the page the board hands it and tells the board's drops
// where its training rows are; the training feature fills the rows in.
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class HometownTrainMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HometownTrainMediator";

    // One training row as a drop target: its drop area, its seat, whether
    // the seat is open (quality above 0) and the general on it.
    struct DropTarget {
        std::shared_ptr<rt::DisplayObject> hitArea;
        int32_t seatIndex = 0;
        bool open = false;
        GeneralVOPtr general;
    };

    explicit HometownTrainMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Binds the training page; once, from the team board.
    virtual void init(std::shared_ptr<rt::Sprite> page) {
        page_ = std::move(page);
        hasComponent_ = true;
    }
    bool hasComponent() const { return hasComponent_; }
    const std::shared_ptr<rt::Sprite>& page() const { return page_; }
    // Redraws the training rows.
    virtual void updataTrainList() {}
    // The training rows from the top.
    virtual std::vector<DropTarget> dropTargets() const { return {}; }

private:
    std::shared_ptr<rt::Sprite> page_;
    bool hasComponent_ = false;
};

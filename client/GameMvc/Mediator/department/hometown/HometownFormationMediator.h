#pragma once
// The team board's formation tab, registered as "HometownFormationMediator":
// nine FormationSeatCells made from the page's children "seat0" to "seat8"
// (seat index i is seat number i + 1 in requests), the count text
// `formationNumText` and the empty-seat tips (client text 49 cut at "|").
//
// updataFormation puts on each seat the first fighting general (in
// GeneralInfosProxy::generalArr order) whose seatID is that seat; an empty
// seat shows the tip at position curFormationNum - 2 when the list has one.
// The packet handlers call it only once the tab has its page
// (hasComponent).
//
// Members reached by name: `seatArr`, whose whole-number segments index
// the seats ("seatArr.3.hitTestSp"; anything else, or a number past the
// last seat, names nothing).
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "view/department/hometown/FormationSeatCell.h"

class HometownFormationMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HometownFormationMediator";
    static constexpr int SEATS = 9;
    static constexpr uint32_t TIPS_TEXT = 49;
    static constexpr uint32_t COUNT_TEXT = 45;

    explicit HometownFormationMediator(const std::string& name = NAME,
                                       std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~HometownFormationMediator() override;

    // Binds the formation page; once, from the team board.
    void init(std::shared_ptr<rt::Sprite> page);
    bool hasComponent() const { return hasComponent_; }
    const std::shared_ptr<rt::Sprite>& page() const { return page_; }

    void updataFormation();
    void updataFormationNum();

    const std::vector<std::shared_ptr<FormationSeatCell>>& seatArr() const { return seatArr_; }
    const std::shared_ptr<rt::DisplayObject>& formationNumText() const { return formationNumText_; }
    const std::vector<std::string>& tips() const { return tips_; }

private:
    // The seats as a member table of whole numbers.
    class SeatList : public rt::Exposable {
    public:
        explicit SeatList(const HometownFormationMediator& owner) : owner_(owner) {}
        rt::Exposable* member(std::string_view name) const override;

    private:
        const HometownFormationMediator& owner_;
    };

    std::shared_ptr<rt::Sprite> page_;
    std::shared_ptr<rt::DisplayObject> formationNumText_;
    std::vector<std::shared_ptr<FormationSeatCell>> seatArr_;
    std::vector<std::string> tips_;
    SeatList seatList_{*this};
    bool hasComponent_ = false;
};

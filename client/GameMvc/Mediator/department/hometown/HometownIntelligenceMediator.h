#pragma once
// The team board's intelligence tab, registered as
// "HometownIntelligenceMediator": the general whose books the tab shows,
// set by "STUDY_INTELLIGENCE". The books and the talent panel belong to the
// intelligence feature; so far the tab holds its page and the general.
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVO.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class HometownIntelligenceMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HometownIntelligenceMediator";

    explicit HometownIntelligenceMediator(const std::string& name = NAME,
                                          std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    // Binds the intelligence page; once, from the team board.
    virtual void init(std::shared_ptr<rt::Sprite> page) {
        page_ = std::move(page);
        hasComponent_ = true;
    }
    bool hasComponent() const { return hasComponent_; }
    const GeneralVOPtr& general() const { return general_; }
    virtual void setGeneral(GeneralVOPtr general) { general_ = std::move(general); }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    std::shared_ptr<rt::Sprite> page_;
    bool hasComponent_ = false;
    GeneralVOPtr general_;
};

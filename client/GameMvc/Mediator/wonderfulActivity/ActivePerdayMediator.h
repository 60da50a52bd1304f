#pragma once
// The daily schedule tab of the activity center ("ActivePerdayMediator", the
// page "item3"): the day's timed activities from ActivePerdayProxy with
// their times and counts, a detail panel for the chosen row (star rating,
// picture "active/" + pic + ".p", description, entry condition, rewards
// three a row 65 x 62 apart) and, on every joinable row, a join link.
//
// Page children: nameLabel, timeLabel, countLabel, joinLabel, descLabel,
// conditionLabel (client texts 7418 to 7423, 7421 in bold), starMc (the
// star clip, still), descText, conditionText, list (the list area with
// "boarder" and "scrollBar"). The picture holder sits just below the star
// clip, the reward grid below conditionText.
//
// Rows are listed when their open index is 0 or less or open in the open
// string; uiIndex counts the listed rows. The join link leads by the row's
// type (joinTarget): 1 world boss (while it runs and the device clock's
// minute of the day lies within parm's "from,to", both ends included, else
// client text 7430), 2 kill action, 3 and 4 the copy board on tab 1 or 0, 5
// life island, 6 arena, 7 junk yard, 8 underground fortress, 9 battlefield,
// 10 free-for-all, 11 the corps activity 2 (without a corps client text
// 3726); each asks first while the cross-fire board is on the stage. Other
// types lead nowhere.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/wonderfulActivity/ActivePerdayVo.h"
#include "rt/core/EventDispatcher.h"

class VList;
class ImageComponent;
namespace rt {
class TextField;
class MovieClip;
class Sprite;
}  // namespace rt

class ActivePerdayMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActivePerdayMediator";
    static constexpr uint32_t TEXT_NAME = 7418, TEXT_TIME = 7419, TEXT_COUNT = 7420, TEXT_JOIN = 7421, TEXT_DESC = 7422,
                              TEXT_CONDITION = 7423, TEXT_BOSS_CLOSED = 7430, TEXT_NO_CORPS = 3726;
    static constexpr double AWARD_PITCH_X = 65, AWARD_PITCH_Y = 62;
    static constexpr int AWARDS_PER_ROW = 3;
    static constexpr int32_t CORPS_ACTIVITY = 2;

    explicit ActivePerdayMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ActivePerdayMediator() override;

    // Set by the list reply and the feature-open pass: the list is rebuilt
    // at the next chance.
    bool needUpdata = false;
    // Rebuilds the shown list when needUpdata is set.
    virtual void updataList();

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    bool isStage() const;
    // Shows an entry in the detail panel.
    void showDetail(const ActivePerdayVoPtr& active);
    // A tap on a row's join link.
    void join(const ActivePerdayVoPtr& active);
    // What the link of that type does, the cross-fire question aside.
    static void joinTarget(const ActivePerdayVo& active);
    // Whether minute (0 to 1439) lies within parm's "from,to".
    static bool withinMinutes(const std::string& parm, int minute);
    // The device clock's minute of the day, local time.
    static int localMinute();

    const std::shared_ptr<VList>& list() const { return list_; }
    const std::shared_ptr<rt::MovieClip>& starMc() const { return starMc_; }
    const std::shared_ptr<ImageComponent>& picture() const { return picture_; }
    const std::shared_ptr<rt::Sprite>& awardGrid() const { return awards_; }
    const std::shared_ptr<rt::TextField>& descText() const { return descText_; }
    const std::shared_ptr<rt::TextField>& conditionText() const { return conditionText_; }
    const ActivePerdayVoPtr& shown() const { return shown_; }

private:
    std::shared_ptr<VList> list_;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    std::shared_ptr<rt::MovieClip> starMc_;
    std::shared_ptr<ImageComponent> picture_;
    std::shared_ptr<rt::Sprite> awards_;
    std::shared_ptr<rt::TextField> descText_, conditionText_;
    ActivePerdayVoPtr shown_;
    rt::ListenerScope listeners_;
};

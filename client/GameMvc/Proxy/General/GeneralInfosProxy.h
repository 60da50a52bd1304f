#pragma once
// The player's own generals: the player's record, the roster, the generals
// that stand in the formation (the fighting generals), the general chosen
// on the general board, and a few roster figures. It reads no packet and
// sends nothing: the enter snapshot, the pushed player values and the
// roster and formation packets fill it, and tell the screens themselves.
//
// selfGeneral is one object for the whole run, filled in place: after the
// roster packet it is the first roster entry, after the fighting list the
// first fighting general. A general in both lists is the same object.
//
// Either list may be missing (the roster until its packet, the fighting
// list after a fighting list of no generals): additions to a missing list
// are ignored, removals change nothing and lookups find nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

class GeneralInfosProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "GeneralInfosProxy";
    using GeneralList = std::vector<GeneralVOPtr>;

    explicit GeneralInfosProxy(std::string name = NAME, std::any data = {});

    int32_t intelligenceBookId = 0;  // item id of the intelligence book
    bool firstRechargeReward = false;
    std::string expLevelTipStr;    // the server's level and experience tip
    int32_t teamTotalNum = 0;      // roster places the player owns
    int32_t remainGlBuySize = 0;   // roster places that can still be bought
    int32_t buyCost = 0;           // gold price of the next place
    std::string sever;             // the name of the player's own game server (zone)
    GeneralVOPtr hometownGeneral;  // the target of item actions when ctype is not 1
    int32_t ctype = 1;             // 1: item actions address currentGeneral

    const PlayerVOPtr& selfGeneral() const { return selfGeneral_; }

    // ---- the fighting generals (starts as the player alone)
    const std::optional<GeneralList>& generalArr() const { return generalArr_; }
    void setGeneralArr(std::optional<GeneralList> list) { generalArr_ = std::move(list); }
    // Appends; the player's own general (selfGeneral's id) goes first instead.
    void addGeneral(const GeneralVOPtr& general);
    // Removes the first general with that id.
    void removeGeneral(uint32_t id);
    // Null when the index is outside the list.
    GeneralVOPtr getGeneralAtIndex(int32_t index) const;
    GeneralVOPtr getGeneralById(int32_t id) const;
    // A new list of the fighting generals other than the player, in order.
    GeneralList generalsExeptMe() const;
    // A fighting general with that id sits in that seat (0 to 8).
    bool isInSeat(uint32_t id, uint32_t seat) const;

    // ---- the roster (none until its packet)
    const std::optional<GeneralList>& teamGeneralArr() const { return teamGeneralArr_; }
    void setTeamGeneralArr(std::optional<GeneralList> list) { teamGeneralArr_ = std::move(list); }
    void addTeamGeneral(const GeneralVOPtr& general);
    void removeTeamGeneral(uint32_t id);
    GeneralVOPtr getTeamGeneralAtIndex(int32_t index) const;
    GeneralVOPtr getTeamGeneralById(int32_t id) const;
    // Sets each roster general's teamIndex to its position in the list.
    void sortTeamListIndex();

    // ---- the general on the general board: until one is set, the first
    // fighting general (kept from then on); null when there is none.
    GeneralVOPtr currentGeneral();
    void setCurrentGeneral(GeneralVOPtr general) { currentGeneral_ = std::move(general); }

private:
    PlayerVOPtr selfGeneral_;
    std::optional<GeneralList> generalArr_;
    std::optional<GeneralList> teamGeneralArr_;
    GeneralVOPtr currentGeneral_;
};

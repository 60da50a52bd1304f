#pragma once
// The player's campaign: the furthest gate reached (maxNote: a gate with a
// lower id is passed, this one is the next to fight), the highest opened
// area and page, the area of the city the player stands in, the gate
// records of every page looked at (with their state for this player), the
// daily tries of limited gates and copies, the copy lists of the copy
// board, the page rewards taken and the hero gates passed. The packets of
// the campaign fill it; it decides nothing. All values are 0 until the
// first "MAX_GATE_R"; caches and flags last for the run.
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "VO/CityVO.h"
#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class MapGateProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MapGateProxy";
    // Output levels per copy band: band 1 covers 25 to 49.
    static constexpr int32_t BAND_WIDTH = 25;
    // Page rewards taken and hero gates passed, each a store the server fills.
    static inline rt::Limit markLimit{"campaign.maxMarks", 4096};
    // Copy bands kept (band 200 ends at output level 5024).
    static inline rt::Limit bandLimit{"campaign.maxCopyBands", 200};

    explicit MapGateProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t maxNote = 0;
    // Comes from a signed byte; below 0 no area is open (scenes then ignore
    // the arrow keys).
    int32_t maxArea = 0;
    int32_t maxPage = 0;
    int32_t currentArea = 0;

    // The progress values of a MAX_GATE reply: the gate becomes maxNote; the
    // first reply (maxArea still 0) also sets the current area; a later one
    // raises the area and page when they grow.
    void setMaxGate(int32_t area, int32_t page, int32_t gateId);

    // The page's cached records with their state set: a main-line gate 2
    // below maxNote, 1 at it, 0 above; any other gate 0 until the server has
    // opened it and then 2 once every numeric father is below maxNote.
    virtual std::vector<FieldVOPtr> getMap(int area, int page);
    // Percent (whole) of the page's difficulty 1 and 3 gates below maxNote.
    uint32_t getProgress(int32_t area, int32_t page);
    // The cached record of that page with this id, or null.
    FieldVOPtr getNote(int32_t area, int32_t page, uint32_t gateId);
    // The first cached record with this id over the pages built so far.
    FieldVOPtr getNoteByID(uint32_t gateId) const;
    bool hasNextPage(int32_t area, int32_t page) const;

    bool getRewardHasGet(int32_t area, int32_t page) const;
    void addReward(int32_t area, int32_t page);
    // The page reward claim (op 451: int area, int page).
    void getReward(int32_t area, int32_t page);
    void addPassHero(uint32_t heroGateId);
    bool hasPassHero(uint32_t heroGateId) const;

    // Cities whose area is at most the given one; the city at a position.
    uint32_t getOpenCityLength(int32_t area);
    uint32_t getCityID(uint32_t index);

    // The map-system records of the area whose chapter is the page and whose
    // gate is not yet passed (nGate at least maxNote), cached per page.
    virtual std::vector<MapSystemVoPtr> getMapSystem(int area, int page);
    // The next feature to unlock (the HUD's hint), or null: over the rows of
    // "config/mapsystemcfg.txt" in file order, the first whose nGate is at
    // least maxNote, replaced by a later such row only when that one may be
    // shown and its nGate is lower; null when none qualifies or the row kept
    // may not be shown.
    MapSystemVoPtr getNextSystemIcon();
    // The same rule over given rows.
    static MapSystemVoPtr nextSystemIcon(const std::vector<MapSystemVoPtr>& rows, int32_t maxNote);

    // The copies named by "INIT_FIGHTTIME", in packet order.
    std::vector<FieldVOPtr> copyArr;
    // Copy bands, index band - 1; an empty list is a missing band.
    std::vector<std::vector<FieldVOPtr>> eliteArr;
    std::vector<std::vector<FieldVOPtr>> multiArr;
    // Files every copy of copyArr into its band (once, when the copy board
    // is first built).
    void createCopyArr();
    // Files one copy into its band (a copy already there stays once); a
    // copy below band 1 is listed nowhere.
    void addCopy(const FieldVOPtr& copy);
    static int32_t bandOf(const FieldVO& copy) { return copy.outputLv / BAND_WIDTH; }

private:
    using Page = std::pair<int32_t, int32_t>;
    const std::vector<FieldVOPtr>& page(int32_t area, int32_t page);
    const std::vector<CityVOPtr>& cities();
    // The band list of a copy (made when missing), or null below band 1 or
    // beyond the bands kept.
    std::vector<FieldVOPtr>* bandList(const FieldVO& copy);

    std::map<Page, std::vector<FieldVOPtr>> pages_;
    std::map<Page, std::vector<MapSystemVoPtr>> systems_;
    std::vector<MapSystemVoPtr> allSystems_;
    bool allSystemsRead_ = false;
    std::vector<CityVOPtr> cities_;
    bool citiesRead_ = false;
    std::set<Page> rewards_;
    std::set<uint32_t> passedHeroes_;
    rt::LimitNotice rewardNotice_, heroNotice_, bandNotice_;
};

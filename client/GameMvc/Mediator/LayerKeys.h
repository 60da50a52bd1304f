#pragma once
// The two screen-wide keys of the layer manager ask two feature screens
// about their state. Those screens implement these; the manager finds them
// by their registered names, so it does not include the features (which
// derive from the bases beside it).

// "MopupBoardMediator": Escape keeps the sweep board open while a sweep runs.
class SweepState {
public:
    virtual ~SweepState() = default;
    virtual bool isRun() const = 0;
};

// "FbSceneMediator": M switches a dungeon room between its mini-map and the
// full map, outside fights.
class RoomMapState {
public:
    virtual ~RoomMapState() = default;
    virtual bool inScene() const = 0;
    virtual bool inFight() const = 0;
    virtual bool navigationMapDisplayObjectVisible() const = 0;
    virtual void setNavigationMapDisplayObjectVisible(bool visible) = 0;
};

#pragma once
// What the scenes ask of the formation drag (ForamtionMediator): whether
// the tap that just ended was the end of a drag of the line-up, so that it
// starts no walk and opens no door.
class FormationDrag {
public:
    static constexpr const char* NAME = "ForamtionMediator";

    // The last drag ended on another seat's halo.
    bool changeFormation = false;

protected:
    ~FormationDrag() = default;
};

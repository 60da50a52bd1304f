#pragma once
// What the links that lead into another mode ask of the cross-fire panel
// (CrossFireMediator) once the player agrees to go: leave the event as its
// own close button does (closeHandler: the panel closes, the auto-run
// stops and, with leaveRoom, a dungeon room is left as well).
class CrossFireLeave {
public:
    static constexpr const char* NAME = "CrossFireMediator";

    virtual void closeHandler(bool leaveRoom) = 0;

protected:
    ~CrossFireLeave() = default;
};

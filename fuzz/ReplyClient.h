#pragma once
// The client the replies target feeds: the game root on a stage with the
// shipped skin libraries and tables, every class of the registry
// registered by the boot command, its connection on a memory socket.
// enter() takes it into the city the way the demo scenario does, so that
// the readers after it find what a player in the game has: the player
// snapshot, the generals, the bag, the formation, the HUD built and the
// city standing with other players walking in it. The destructor ends the
// client through the program's ordered end.
//
// Each client starts from the same state: the runtime on a manual clock at
// 0 with the same random seed, the facade, the asset queue, the clip cache
// and the sound emptied, whatever the client before it left.
#include <cstddef>
#include <memory>

#include "ReplyFrames.h"

namespace rt {
class MemorySocket;
class RecordingPlatform;
class Stage;
}  // namespace rt
class SocketProxy;

namespace fuzz::replies {

class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The demo's answers to the login and the enter request, with the time
    // between them that the HUD's build and the city's take.
    void enter();
    // One server frame through the socket's reassembly and dispatch, then
    // 40 ms of the clock; what the client wrote is dropped. A frame of
    // kOpenBoardOp opens a board instead (ReplyBoards.h).
    void feed(const Frame& frame);
    // The board of that row of boards() (modulo their number) opened as the
    // player opens it, then the time it takes to open.
    void openBoard(size_t index);
    // Time on the manual clock.
    void advance(double ms);

    // Whether enter() left the client in the city: the snapshot taken, the
    // HUD built, the generals and the bag filled, the city built.
    bool inCity() const;

private:
    std::unique_ptr<rt::RecordingPlatform> platform_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::MemorySocket> socket_;
    std::shared_ptr<SocketProxy> proxy_;
};

}  // namespace fuzz::replies

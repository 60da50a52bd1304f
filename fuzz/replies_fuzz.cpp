// Every reply reader of the client: a run of server frames (ReplyFrames.h)
// through the frame reassembly and the dispatch table of SocketProxy to the
// commands, mediators and proxies the boot command registers, on a whole
// client that has entered the city as the demo scenario enters it
// (ReplyClient.h), made anew for each input and ended through the
// program's ordered end. A frame of kOpenBoardOp opens a board as the
// player does (ReplyBoards.h), so that the frames after it reach the board
// they fill. A body that is short, garbled or at the ends of
// the integer range gives at most a diagnostic line; nothing may crash,
// overflow, hang, leak or throw out of the dispatch.
#include "FuzzTarget.h"
#include "ReplyClient.h"
#include "ReplyFrames.h"

FUZZ_TARGET(replies) {
    fuzz::Quiet quiet;
    fuzz::replies::Client client;
    client.enter();
    for (const auto& frame : fuzz::replies::frames(data, size)) client.feed(frame);
    client.advance(1000);
    return 0;
}

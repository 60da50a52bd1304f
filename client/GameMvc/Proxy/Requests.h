#pragma once
// The one road of a request to the game server, for request commands
// ("S_…") and proxies alike: finds the registered SocketProxy, lets `write`
// fill the body, builds the frame of `op` and hands it to the send window.
//
//   sendRequest(PacketConst::ENTER, [&](SendPacket& p) { p.writeStr(index); }, "LoginProxy");
//
// Without a SocketProxy nothing is sent and one diagnostic line names
// `from` and the op; a body that could not be written (SendPacket traces
// why) is not sent either. Returns whether the frame went to the proxy.
// With the setting "trace.net.requests" on, every request sent writes one
// line: who sent it, the op and the body length.
#include <cstdint>
#include <functional>
#include <string_view>

class SendPacket;

bool sendRequest(uint32_t op, const std::function<void(SendPacket&)>& write, std::string_view from);

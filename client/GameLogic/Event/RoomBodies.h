#pragma once
// Bodies of the room protocol's requests that other features send.
#include <string>

class SendPacket;

// The card of a player of another server ("COPY_CARD_INFO_S"): the chat
// player menu names the server and the player.
struct CardInfoRequest {
    std::string serverName;
    std::string name;
};
// Its op: UTF server, UTF name (RequestBodies.cpp).
void write(SendPacket& p, const CardInfoRequest& body);

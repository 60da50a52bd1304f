#pragma once
// Raised by the body readers of RecvPacket when a field would reach past the
// end of the body. The reassembly walk catches it per frame, so one bad
// packet ends only the command that was reading it.
#include <cstddef>
#include <stdexcept>
#include <string>

class PacketUnderflow : public std::runtime_error {
public:
    PacketUnderflow(size_t wanted, size_t available, size_t position)
        : std::runtime_error("packet body ends early: " + std::to_string(wanted) + " byte(s) wanted at position " +
                             std::to_string(position) + ", " + std::to_string(available) + " left"),
          wanted(wanted),
          available(available),
          position(position) {}

    size_t wanted;
    size_t available;
    size_t position;
};

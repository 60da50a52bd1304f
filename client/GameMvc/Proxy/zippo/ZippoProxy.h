#pragma once
// The player's zippo as the server last reported it: the level it is at
// (`currentZippo`, whose luck, power and, after an upgrade reply, six stats
// are the server's), the level after it (`nextZippo`, a fresh table row;
// null at the last level) and the fire actions left. Both levels are null
// and `fireTime` 0 until the server pushes the first init reply (op 1031);
// the replies replace the objects, setting a field sends nothing.
//
// The two requests: `upGrade` (op 1030, one byte: buy missing upgrade items
// with gold) and `fire` (op 1032: the source id as an int, then the success
// byte: the wire carries the arguments in reverse order).
#include <cstdint>
#include <string>

#include "VO/zippo/ZippoVO.h"
#include "rt/mvc/Facade.h"

class ZippoProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ZippoProxy";

    explicit ZippoProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    ZippoVOPtr currentZippo;
    ZippoVOPtr nextZippo;
    int32_t fireTime = 0;

    // The row after `id` (id + 1 while id is below the table's row count),
    // else null.
    static ZippoVOPtr nextOf(int32_t id);

    void upGrade(bool buyWithGold);
    void fire(bool success, uint32_t sourceId);
};

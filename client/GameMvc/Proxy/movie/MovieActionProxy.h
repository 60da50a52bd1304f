#pragma once
// The movie in play, registered as "MovieActionProxy": its number, the
// vocation it was read for, its background selector and scene library
// prefix, its loading text, its cast and its steps, all read from
// "config/movieactioncfg.xml" at each start (initMovie replaces them).
#include <cstdint>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/movie/MovieActionVO.h"
#include "rt/mvc/Facade.h"

class MovieActionProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MovieActionProxy";
    // The portrait prefix of the player's own commander (skin 0).
    static constexpr const char* ROLE_ICON = "role_icon";

    explicit MovieActionProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Reads movie `movieId` for `vocation`. sDir is read only when the
    // background selector is above 0; otherwise it keeps its last value.
    void initMovie(int32_t movieId, int32_t vocation = -1);

    // The assets the cast needs, two per actor in cast order: the skin
    // library (dir + skin number; the player's own skin for skin 0), then the
    // portrait ("role_icon" + the player's skin for skin 0, idir + icon when
    // icon is above 0, else the previous portrait name or empty; the load
    // queue skips both). Sets the portrait prefix of skin-0 records to
    // "role_icon".
    std::vector<std::string> getRoleSwfName() const;

    int32_t id() const { return id_; }
    int32_t vocation() const { return vocation_; }
    int32_t sence() const { return sence_; }
    const std::vector<GeneralVOPtr>& roles() const { return roles_; }
    const std::vector<MovieActionVOPtr>& steps() const { return steps_; }

    std::string desc;
    std::string sDir;

private:
    int32_t id_ = 0;
    int32_t vocation_ = -1;
    int32_t sence_ = 0;
    std::vector<GeneralVOPtr> roles_;
    std::vector<MovieActionVOPtr> steps_;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/movie/MovieActionVO.h"

// The movie scripts "config/movieactioncfg.xml": <Data> elements with the
// child elements id, vocation, desc, sdir, sence, any number of <role> and
// one <action> whose <step …/> children are the movie's steps. An entry
// applies to the asked vocation when its vocation equals it or is 0 or
// below (absent); asked with -1, only the common entries apply.
class MovieActionXmlUtild {
public:
    // The backdrop number, description and backdrop folder of the first
    // applicable entry; 0 or "" when none applies. A movie id without any
    // entry sends the miss notice "…的演算场景".
    static int32_t getSenceById(int32_t id, int32_t vocation = -1);
    static std::string getSenceDescById(int32_t id, int32_t vocation = -1);
    static std::string getSenceDirById(int32_t id, int32_t vocation = -1);
    // New roles (or steps) of every applicable entry, in document order; empty
    // without a notice when there is none.
    static std::vector<GeneralVOPtr> getRolesById(int32_t id, int32_t vocation = -1);
    static std::vector<MovieActionVOPtr> getActionById(int32_t id, int32_t vocation = -1);
};

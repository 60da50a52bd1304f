#pragma once
// The body of "PLAY_MOVIE_EVENT": the scripted movie to play and what the
// movie player calls once when it ends. The tutorial sends it for its movie
// steps (the name declares this type in EventConst.tsv; only this header
// defines it).
#include <cstdint>
#include <functional>

struct PlayMovieRequest {
    int32_t id = 0;
    std::function<void()> func;  // may be empty: nothing is called at the end
};

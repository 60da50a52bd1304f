#pragma once
// The body of "SHOWSOCIAL_SHOW": the friend picker is placed into `view` at
// (x, y) in its picker `mode` (the mail write form asks for mode 2 at
// (23, 58)).
#include <cstdint>
#include <memory>

namespace rt {
class DisplayObject;
}

struct SocialPickerPlace {
    std::shared_ptr<rt::DisplayObject> view;
    double x = 0;
    double y = 0;
    int32_t mode = 0;
};

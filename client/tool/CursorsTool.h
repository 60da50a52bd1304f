#pragma once
// The custom pointer sprite. Only the stage it is placed on is kept so far;
// the widget kit adds the cursor setter.
namespace rt {
class Stage;
}

struct CursorsTool {
    static inline rt::Stage* stage = nullptr;
};

#pragma once
// The pop-up menu of the corps board's list pages: a ComboList of
// "OpItemSkinClass" on "OpBgSkinClass" ("mainUISwf") kept in the page,
// opened 20 right of and 10 above a tap and kept 20 inside the stage's right
// and bottom edges, closed by the next release anywhere (also one that is no
// tap: pressed on one thing, let go over another). A chosen entry closes it
// and hands its value (the entry's data, else its label) to the page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "view/comm/ComboList.h"

namespace rt {
class DisplayObjectContainer;
}

class CorpsPopMenu {
public:
    static constexpr double MENU_RIGHT = 20, MENU_UP = 10, STAGE_MARGIN = 20;
    using Chosen = std::function<void(const std::string& value)>;

    // Makes the hidden menu named `name` in the page.
    void build(const std::shared_ptr<rt::DisplayObjectContainer>& page, const std::string& name, Chosen chosen);
    // Opens the entries at that stage point (pixels); false when the page is
    // off the stage.
    bool open(const std::vector<ComboEntry>& entries, double stageX, double stageY);
    void close();
    bool isOpen() const;

    std::shared_ptr<ComboList> menu;

private:
    void watchStage();

    std::weak_ptr<rt::DisplayObjectContainer> page_;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};

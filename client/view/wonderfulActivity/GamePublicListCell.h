#pragma once
// A row of the announcement: the skin "GamePublicListCellSkin" of
// "wonderfulActivitySwf" whose "descText" shows the row's text (rich text)
// and grows to the text's height + 10. A tap on a link in the text opens
// the link's target (after "event:") in the device's browser through the
// platform, which opens only absolute http and https addresses.
#include <any>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
}

class GamePublicListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "GamePublicListCellSkin";

    GamePublicListCell();
    ~GamePublicListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override { row_.reset(); }

    const std::shared_ptr<rt::TextField>& descText() const { return descText_; }
    // A link of the text chosen: what follows "event:" is the address.
    static void openLink(const std::string& link);

private:
    std::any row_;
    std::shared_ptr<rt::TextField> descText_;
    rt::ListenerScope listeners_;
};

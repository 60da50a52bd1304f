#pragma once
// One list clip of the ranking board: its rows are the clip's children
// "cell0", "cell1", ... (counting up until a name is missing), each wrapped
// in the tab's row class, and its column heads the children "desc0",
// "desc1", ...
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/rank/BaseRankListCell.h"

namespace rt {
class DisplayObjectContainer;
}

class RankListComponent {
public:
    using CellFactory = std::function<std::unique_ptr<BaseRankListCell>(std::shared_ptr<rt::DisplayObjectContainer>)>;

    RankListComponent(std::shared_ptr<rt::DisplayObjectContainer> clip, const CellFactory& makeCell);

    // Head i shows the text before its first "|" in bold; a second piece
    // becomes the head's tooltip (on a tap), otherwise the head has none.
    void setTitle(const std::vector<std::string>& heads);
    // Row k shows entry k; the rows beyond the entries are hidden.
    void setData(const std::vector<RankVoPtr>& page);

    void setVisible(bool on);
    bool visible() const;

    const std::vector<std::unique_ptr<BaseRankListCell>>& cells() const { return cells_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& clip() const { return clip_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> clip_;
    std::vector<std::unique_ptr<BaseRankListCell>> cells_;
};

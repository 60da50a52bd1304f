#pragma once
// The attachment row of the mail board, over "appendSp": five small item
// cells side by side (each with its item tip on a tap). Given the entries of
// a mail, slot s shows the catalogue item of entry s (items, then chips,
// then equipment) with the entry's count and its expiry as a fixed
// duration; slots past the entries are empty and entries past the fifth
// are not shown. An entry whose id no catalogue holds leaves its slot empty
// and writes one line naming the id. Given none, the row is emptied and
// hidden.
#include <array>
#include <memory>
#include <vector>

#include "VO/email/EmailVo.h"

class ItemView;
namespace rt {
class DisplayObjectContainer;
}

class AppendComponent {
public:
    static constexpr int SLOTS = 5;
    static constexpr double STEP = 66;

    explicit AppendComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~AppendComponent();

    void setData(const std::vector<EmailAppend>* entries);
    const std::array<std::shared_ptr<ItemView>, SLOTS>& cells() const { return cells_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::shared_ptr<ItemView>, SLOTS> cells_;
};

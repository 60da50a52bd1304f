#pragma once
// "UPDATE_COPY_BTN_STATE": the activity hall's copy button shows in the city
// once open row 55 is open and is hidden anywhere else; the hall then lays
// its buttons out again.
#include <cstddef>

#include "GameMvc/Command/BodyCommand.h"

class UpdateCopyBtnCmd : public BodyCommand<void> {
public:
    static constexpr size_t COPY_ROW = 55;

protected:
    void run() override;
};

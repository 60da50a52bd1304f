#pragma once
// One statue of the corps base: slot 0-2 shows rank 1-3. A vacancy
// (`isNull`) stands for an empty slot and shows the vacancy model.
#include <cstdint>
#include <memory>
#include <string>

class CorpsBaseCarveVo {
public:
    static constexpr int32_t VACANCY_MODEL = 110100002;
    static constexpr int32_t SLOTS = 3;

    int32_t count = 0;  // how many times it has been worshipped
    int32_t id = 0;     // the model id that picks the picture
    int32_t rank = 0;   // slot + 1; also the look of its title
    std::string name;   // the player the statue shows
    std::string title;
    bool isNull = false;

    int32_t slot() const { return rank - 1; }

    static std::shared_ptr<CorpsBaseCarveVo> vacancy(int32_t slot) {
        auto v = std::make_shared<CorpsBaseCarveVo>();
        v->isNull = true;
        v->id = VACANCY_MODEL;
        v->rank = slot + 1;
        return v;
    }
};
using CorpsBaseCarveVoPtr = std::shared_ptr<CorpsBaseCarveVo>;

/*
 * Finds training seats by quality and copies their columns into records. The public methods all go
 * through findQuality, which posts the miss notice itself, so they only test the row they get
 * back. Creating and updating share fill, which keeps both on the same set of fields.
 */
#include "xmlUtils/TrainXmlUtild.h"

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/ConfigTool.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct TrainState {
    KeyedTable seats{"config/train.txt"};
};

TxtRow findQuality(uint32_t quality) {
    const TxtRow row = ConfigTool::getOneVO(ConfigCache::state<TrainState>().seats.table(), {{"quality", quality}});
    if (!row) ConfigNotice::missLevel(quality, "的训练位");
    return row;
}

void fill(TrainVO& train, const TxtRow& row) {
    train.itemID = row.integer("itemID");
    train.itemNum = row.integer("itemNum");
    train.times = row.integer("times");
    train.totalTime = TrainVO::TOTAL_TIME;
}
}  // namespace

TrainVOPtr TrainXmlUtild::createTrainByQuality(uint32_t quality) {
    const TxtRow row = findQuality(quality);
    if (!row) return nullptr;
    auto train = std::make_shared<TrainVO>();
    train->quality = quality;
    fill(*train, row);
    return train;
}

TrainVO& TrainXmlUtild::updateTrainByQuality(TrainVO& train) {
    // The row is chosen by train.quality, which fill does not write, so a new quality must be
    // stored in the record before this call.
    if (const TxtRow row = findQuality(train.quality)) fill(train, row);
    return train;
}

int32_t TrainXmlUtild::getTrainExpByQuality(uint32_t quality) {
    const TxtRow row = findQuality(quality);
    return row ? row.integer("times") : 0;
}

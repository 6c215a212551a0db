#include "ECGuideWorkBenchCyclicListModel.h"

qint64 ECGuideWorkBenchCyclicQuestInfoModel::endTimeSeconds() const
{
    // Eleven digits or more can only be milliseconds (seconds reach that length in the year 5138).
    const qint64 magnitude = endTime < 0 ? -endTime : endTime;
    return magnitude >= 10000000000LL ? endTime / 1000 : endTime;
}

#include "moc_ECGuideWorkBenchCyclicListModel.cpp"

#include "QNWaveDataManage.h"

#include "QNCurveAttributeModel.h"

#include <algorithm>

QList<int> QNWaveDataManage::allSepCount(const QNCurveAttributeModel &model)
{
    switch (model.curveAttributeType()) {
    case 0:
        return {24, 6};
    case 1:
        return {7, 1};
    case 2:
        return {13, 10};
    case 3:
        return {15, 5};
    case 4:
        return {30, 10};
    case 5:
        return {31, 10};
    case 6:
        return {58, 20};
    case 7: {
        // A page may force this kind with only a few labels: two positions keep the spacing
        // finite and a step of 1 keeps the labelling defined.
        const int count = std::max(int(model.timesArray().size()), 2);
        return {count, std::max(count / 5, 1)};
    }
    default:
        return {1, 1};
    }
}

QList<int> QNWaveDataManage::heiSepArray(const QNCurveAttributeModel &model)
{
    const QList<int> countAndStep = allSepCount(model);
    const int count = countAndStep.value(0);
    const int step = std::max(countAndStep.value(1), 1);
    QList<int> labelled;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (model.curveAttributeType() == 7) {
            // The label before the last one is left out when it would crowd the last one.
            if (last || (i % step == 0 && count - i > step))
                labelled.append(i);
        } else if (last || i % step == 0) {
            labelled.append(i);
        }
    }
    return labelled;
}

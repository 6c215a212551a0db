#pragma once
// The x grid of a wave chart: how many positions the model's grid kind has, how often a
// position carries a label, and which positions do. Stateless; any thread.

#include <QList>

class QNCurveAttributeModel;

class QNWaveDataManage
{
public:
    // [x position count, label step] of the model's grid kind. The label-count kind (7) has a
    // position per label, at least two, and a step of at least 1.
    static QList<int> allSepCount(const QNCurveAttributeModel &model);
    // The indices of the x positions that carry a label, in order.
    static QList<int> heiSepArray(const QNCurveAttributeModel &model);
};

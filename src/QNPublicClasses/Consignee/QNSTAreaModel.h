#pragma once
// The region path a user has chosen so far in the region picker: one record per level, each
// absent until chosen, and the names forms show for it. Plain value; any thread.

#include "QNAreaModel.h"
#include "QNBaseModel.h"

#include <QString>

#include <optional>

struct QNSTAreaModel : QNBaseModel
{
    Q_GADGET

public:
    std::optional<QNAreaModel> stcountryModel;
    std::optional<QNAreaModel> stprovinceModel;
    std::optional<QNAreaModel> stcityModel;
    std::optional<QNAreaModel> stdistrictModel;
    std::optional<QNAreaModel> ststreedModel;

    // The deepest chosen of street, district, city and province (the country does not count).
    std::optional<QNAreaModel> laststModel() const;
    // The name of the deepest of street, district, city and province that has one; "全部" when none.
    QString areaName() const;
    // Country to street names joined with nothing between; "全部" when that is empty.
    QString fullAreaName() const;

    bool operator==(const QNSTAreaModel &) const = default;
};

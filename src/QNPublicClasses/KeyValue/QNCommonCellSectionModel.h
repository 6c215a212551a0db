#pragma once
// One section of key/value rows as the sectioned table page keeps it in its view model's
// dataList. Rows are shared with whoever built them (a reload shows them as they were left).

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <memory>

struct QNCommonCellSectionModel : QNBaseModel
{
    QNCommonCellSection rows;

    bool operator==(const QNCommonCellSectionModel &) const = default;

    static std::shared_ptr<QNCommonCellSectionModel> sectionWithRows(const QNCommonCellSection &rows)
    {
        auto section = std::make_shared<QNCommonCellSectionModel>();
        section->rows = rows;
        return section;
    }
};

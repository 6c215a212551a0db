#pragma once
// Typed access to a view model's data list of goods rows: the micro-mall and the new-retail
// goods lists keep their rows as base models and hand them out as their own row class.
// Stateless; any thread that owns the list.

#include "QNBaseViewModel.h"
#include "QNIndexPath.h"

#include <QList>

#include <memory>
#include <optional>

class ECGoodsRowList
{
public:
    // Every row as `Row`; the list must hold only `Row`s.
    template<class Row>
    static QList<std::shared_ptr<Row>> rows(const QList<QNBaseModelPtr> &list)
    {
        QList<std::shared_ptr<Row>> typed;
        typed.reserve(list.size());
        for (const QNBaseModelPtr &row : list)
            typed << std::static_pointer_cast<Row>(row);
        return typed;
    }

    // Row `row` as `Row`, or null when out of range.
    template<class Row>
    static std::shared_ptr<Row> rowAt(const QList<QNBaseModelPtr> &list, qsizetype row)
    {
        if (row < 0 || row >= list.size())
            return nullptr;
        return std::static_pointer_cast<Row>(list.at(row));
    }

    // Where `model` sits in the single section, or nothing when it is not in the list.
    static std::optional<QNIndexPath> indexPathOf(const QList<QNBaseModelPtr> &list, const QNBaseModelPtr &model)
    {
        if (!model)
            return std::nullopt;
        const qsizetype row = list.indexOf(model);
        if (row < 0)
            return std::nullopt;
        return QNIndexPath::indexPathForRow(int(row), 0);
    }
};

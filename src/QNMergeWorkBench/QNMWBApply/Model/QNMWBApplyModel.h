#pragma once
// The apps tab's records: one product's group of entries with the layout settings its row is
// drawn with. Values; owned by shared pointer by the view model's rows. Any thread.

#include "QNBaseModel.h"
#include "QNMWBItemBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

struct QNMWBApplyCustomModel
{
    static constexpr double kPhoneWidth = 375; // the phone-sized window the tab is laid out for

    QMarginsF containerViewEdgeInsets;
    double containerViewWidth = kPhoneWidth;
    double headerViewHeight = 46;
    QMarginsF collectionViewEdgeInsets;
    bool isCalcWidthUseItemListCount = false;
    qint64 maxColumn = 5;
    double lineHeight = 80;

    void setUpBaseContainerViewEdgeInsets(const QMarginsF &insets, double width, double headerHeight);
    void setUpCollectionViewEdgeInsets(const QMarginsF &insets, bool calcWidthUseItemListCount, qint64 columns,
                                       double height);
};

struct QNMWBApplyModel : QNBaseModel
{
    QString bosId;
    QString productId;
    QString productName;
    QList<QNMWBItemBaseModel> menuList;
    bool isHideUnderLine = false;

    // Every key of a group of the answer; entries that are no object are left out.
    static std::shared_ptr<QNMWBApplyModel> fromJson(const QJsonObject &json);

    // The group's layout settings, made with their defaults on first use.
    QNMWBApplyCustomModel &customModel();
    const QNMWBApplyCustomModel &customModel() const;

    // 0 without entries, else the insets plus one line height per line of maxColumn tiles.
    double calcCellHeight() const;
    int lineCount() const;
    // maxColumn, or the entry count when the group spreads fewer entries over the width.
    int columnCount() const;
    QSizeF itemSize() const;

private:
    mutable std::optional<QNMWBApplyCustomModel> m_customModel;
};
using QNMWBApplyModelPtr = std::shared_ptr<QNMWBApplyModel>;

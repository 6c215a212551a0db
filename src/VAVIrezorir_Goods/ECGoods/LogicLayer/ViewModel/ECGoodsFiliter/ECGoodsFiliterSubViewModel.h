#pragma once
// The sub-filter panel's data: the option whose sub-conditions are shown (fetched on its first
// opening, kept in the option afterwards), where it sits in the conditions, and the choice of
// one sub-condition. One per sub-filter panel, reused for every option. Main thread.

#include "ECGoodsFiliterItemModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>

#include <functional>

class ECGoodsFiliterSubViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SubConditionsPath = "ec/goods/getSubConditions";

    using SuccessBlock = std::function<void()>;
    using MessageError = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGoodsFiliterSubViewModel(QObject *parent = nullptr);

    ECGoodsFiliterItemModelPtr itemModel;
    qint64 section = 0;
    qint64 itemIndex = 0;

    // Fetches the sub-conditions of `itemModel` into its `subModelList`. The answer goes to
    // the option it was asked for, even when the panel shows another one by then.
    void getSubConditionsSuccessBlock(SuccessBlock successBlock, MessageError errorBlock);
    // Makes row `row` of the option's sub-conditions the chosen one.
    void setSelectedStatus(qint64 row);
    void setDefaultSelectedItem(const QList<ECGoodsFiliterItemModelPtr> &list);
};

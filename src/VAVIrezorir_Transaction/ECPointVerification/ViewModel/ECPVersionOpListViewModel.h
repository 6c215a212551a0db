#pragma once
// Decides what a tapped operation of a self-pickup order card does. Only stock-up (14) is
// carried out here: it names the stock-up page of order shipping (the cycle-purchase page for
// cycle orders) and hands it to the caller's completeBlock as action type 0 (push this page
// with these parameters); any other operation shows "暂不支持此功能". Sends no request. Owned
// by its list page; main thread.

#include "ECOrderOpListModel.h"
#include "ECPVerificationListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECPVersionOpListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr quint64 PushPage = 0;
    static constexpr qint64 StockUpOperation = 14;

    using CompleteBlock = std::function<void(quint64 actionType, const QString &vcName, const QVariantMap &params,
                                             const ECOrderOpListModel &opListModel)>;

    Q_INVOKABLE explicit ECPVersionOpListViewModel(QObject *parent = nullptr);

    quint64 filterType = 0; // the list tab's type; travels to the stock-up page
    qint64 section = 0;
    CompleteBlock completeBlock;
    ECOrderOpListModel opListModel;
    ECPVerificationListModelPtr model;

    void opAction(const ECOrderOpListModel &opListModel, const ECPVerificationListModelPtr &model, qint64 section,
                  CompleteBlock completeBlock);
    QVariantMap pusthParameter(const QNIndexPath &indexPath, const ECPVerificationListModelPtr &model) const;
    void opPrepareGoods(QVariantMap parameters, const ECPVerificationListModelPtr &model,
                        const ECOrderOpListModel &opListModel, const QNIndexPath &indexPath);
    void pushOrderDetailParameter(const QVariantMap &parameters, const QString &vcName);
};

#pragma once
// The merchant workbench header's data: the two counters (orders to ship and after-sale cases
// to handle, or at a pickup point the pickup orders to verify and those verified) loaded from
// the e-commerce host, each shown only while its permission is held, and the list page a tap
// on a counter opens. Owned by its header; main thread; completions arrive on the main thread.

#include "QNBaseWorkbenchViewModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECWorkBenchBusinessHeaderViewModel : public QNBaseWorkbenchViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SelfPickupCountPath = "/ec/selfPickup/statSelfPickupOrderNum";
    static constexpr const char *DisposeCountPath = "/ec/basicMsg/needDisposeOrderCount";

    using SuccessBlock = std::function<void(const QVariantMap &data)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECWorkBenchBusinessHeaderViewModel(QObject *parent = nullptr);

    // A pickup point (scene type 3), read on every call.
    bool isPointVerication() const;
    QString ordersCount() const { return m_ordersCount; }
    void setOrdersCount(const QString &count) { m_ordersCount = count; }
    QString rightsCount() const { return m_rightsCount; }
    void setRightsCount(const QString &count) { m_rightsCount = count; }

    void requestSelfPickUnOrderCountSuccessBlock(SuccessBlock success, ErrorBlock error);
    void requestDisposeOrderCountSuccessBlock(SuccessBlock success, ErrorBlock error);
    // Each counter: "-" without its permission, else the answer's whole number ("0" when absent,
    // null or not a number). An answer whose data is no record, or whose count is a record or a
    // list, is not applied: a toast says it could not be read and the error callback gets that.
    void loadCountData(const QVariantMap &data);
    // {"PUSHVC_NAME": page class, "Parameter": {...}} when the tap may open its page (index 1 left,
    // 2 right); an empty dictionary otherwise, after the toast that says why.
    QVariantMap loadActionPushString(quint64 index);

private:
    void requestCount(const char *path, SuccessBlock success, ErrorBlock error);

    QString m_ordersCount;
    QString m_rightsCount;
};

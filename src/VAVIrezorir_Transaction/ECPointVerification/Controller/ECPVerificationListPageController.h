#pragma once
// The page "自提订单": the store's self-pickup orders in three tabs, awaiting stock-up,
// awaiting verification and verified; the first two carry their order counts in their titles.
// A clerk holding "zoDud#work.ztdestroy" gets a "核销" bar button that opens the code scan
// page; the permission is only an interface gate (the server checks the verification itself).
// Opened by class name; "selectIndex" (the workbench's counters: 1 awaiting verification,
// 2 verified) picks the tab shown first. Owns its tab pages; GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECPVerificationListPageController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectIndex READ initialSelectIndex WRITE setInitialSelectIndex)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> selectIndex;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    static constexpr const char *kVerifyPermission = "zoDud#work.ztdestroy";

    Q_INVOKABLE explicit ECPVerificationListPageController(QWidget *parent = nullptr);

    // Always YES: the page always has its three tabs.
    bool hasReady() const { return true; }
    QWidget *verifyButton() const { return m_verifyButton; }
    qint64 initialSelectIndex() const { return m_initialSelectIndex; }
    void setInitialSelectIndex(qint64 index) { m_initialSelectIndex = index; }

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    QWidget *m_verifyButton = nullptr;
    qint64 m_initialSelectIndex = 0;
};

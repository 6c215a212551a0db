#pragma once
// Base of the settlement pages: a container scroll view holding the modules named in
// subVcArray (created by class name, top to bottom), the last module fixed at the bottom as the
// bar, the hand-down of the page's answer to every module and their layout, and the payment
// collection module created on first use. Concrete pages set subVcArray in viewDidLoad,
// override dataSource() and implement
//   Q_INVOKABLE void operationCallback(const QVariantMap &record)
// to receive the modules' edit records. GUI thread; owned by the navigation stack.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementSubData.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ECCartSession;
class ECSettlementRecivablesModule;
class QScrollArea;

class ECSettlementBaseViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kBottomBarHeight = 50;
    static constexpr int kModuleGap = 10;

    explicit ECSettlementBaseViewController(QWidget *parent = nullptr);
    ~ECSettlementBaseViewController() override;

    QStringList subVcArray() const { return m_subVcArray; }
    void setSubVcArray(const QStringList &names) { m_subVcArray = names; }

    // The answer handed to every module; concrete pages return their current answer record.
    virtual ECSettlementSubData dataSource();

    // The billing the page settles, handed to every module it creates; none here (a consume).
    virtual std::shared_ptr<ECCartSession> billingSession();

    // The payment-collection module, created on first use; lives as long as the page.
    virtual ECSettlementRecivablesModule *recivablesModule();

    QScrollArea *scrollView() const { return m_scrollView; }
    // The scroll view's content: the parent of every module but the bottom one.
    QWidget *scrollContentView() const { return m_scrollContent; }

    // The modules in subVcArray order (the last is the bottom bar).
    QList<ECSettlementBaseSubViewController *> childViewControllers() const;
    ECSettlementBaseSubViewController *childViewControllerNamed(const QString &className) const;

    // Creates one module per name of subVcArray (once per page).
    virtual void addAllSubViews();
    // setData: every module rebuilds its rows from dataSource() and redraws; updateFrame: the
    // modules are laid out again. The scroll view's height always follows the bottom bar.
    virtual void reloadChildViewControllerWithNeedSetData(bool needSetData, bool needUpdateFrame);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    virtual void addContainerScrollView();

private:
    QStringList m_subVcArray;
    QList<QPointer<ECSettlementBaseSubViewController>> m_modules;
    QPointer<QScrollArea> m_scrollView;
    QPointer<QWidget> m_scrollContent;
    QObject *m_recivablesModule = nullptr; // owned as a QObject child
};

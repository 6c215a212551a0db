#pragma once
// The page counter billing opens on: two tabs, "商品" (the goods list) and "促销" (the promotion
// list), switched by the title view in its own top bar, and a back button that is the only way
// out (the swipe back is off): with goods in the cart it asks first and empties the server cart
// before leaving. The page owns the billing session (ECCartSession) while it is open and hands it
// to settlement and the result page; its goods tab ends the session when the page goes. A tab page whose class is not part of the build
// is left out. Takes no parameters. Owned by its navigation stack; GUI thread.

#include "QNBaseViewController.h"

#include <QList>
#include <QStringList>

#include <memory>

class ECCartSession;
class ECMultipleTitleView;
class ECOpenBillGoodsSingleton;
class QNButton;

class ECOpenBillMainContainer : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kTopBarHeight = 44;

    Q_INVOKABLE explicit ECOpenBillMainContainer(QWidget *parent = nullptr);
    ~ECOpenBillMainContainer() override;

    QStringList titleArray() const { return m_titleArray; }
    QList<QWidget *> subViewControllerArray() const { return m_subViewControllerArray; }
    ECMultipleTitleView *titleView() const { return m_titleView; }
    QNButton *backButton() const { return m_backButton; }
    // The tab page on top now.
    QWidget *currentTab() const { return m_currentTab; }

    void backAction();
    // The billing session of this page: the running one (a restart of the billing inside the
    // page starts a new session, which the page then holds).
    std::shared_ptr<ECCartSession> cartSession();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void prepareSubVc();
    void prepareTitleView();
    void reSetBackEvent();
    void showTab(qsizetype index);
    QRect tabRect() const;

    QStringList m_titleArray;
    QList<QWidget *> m_subViewControllerArray;
    QWidget *m_topBar = nullptr;
    QWidget *m_tabArea = nullptr;
    ECMultipleTitleView *m_titleView = nullptr;
    QNButton *m_backButton = nullptr;
    QWidget *m_currentTab = nullptr;
    bool m_leaving = false;
    std::shared_ptr<ECOpenBillGoodsSingleton> m_session;
    std::shared_ptr<ECOpenBillGoodsSingleton> &session();
};

#pragma once
// "请使用微信扫一扫": the pop-up that shows the channel QR codes a customer scans to identify
// himself at the counter, one card each in a carousel (swipe, or tap a side card). When the
// platform pushes the scanning customer (the 4003 instruction posted as
// ECSettlementSelectCustomerScanCodeKey), the first entry of its "scannerList" goes to
// didReceiveNotiBlock once and the pop-up closes. Only a push that arrives while the pop-up is on
// screen counts: one after a close, or before the pop-up was shown, reaches nobody. The receiver
// must treat the record as a pointer to a customer, never as the customer's data (re-read it).
// "取消" and the backdrop close it without a call-back. GUI thread; deleted after its close.

#include "ECModalPresentationViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECSettlementCustomerAuthorizationCardCell;
class QLabel;
class QPushButton;

class ECSettlementCustomerAuthorizationPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementCustomerAuthorizationPopController(QWidget *parent = nullptr);
    ~ECSettlementCustomerAuthorizationPopController() override;

    QStringList dataSource() const { return m_dataSource; }
    void setDataSource(const QStringList &addresses);
    void setDidReceiveNotiBlock(std::function<void(const QVariantMap &customer)> block) { m_didReceive = std::move(block); }

    QWidget *pageView() const { return m_pageView; }
    QWidget *panelView() const { return m_panel; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    const QList<ECSettlementCustomerAuthorizationCardCell *> &cards() const { return m_cards; }
    int currentIndex() const { return m_currentIndex; }
    void scrollToIndex(int index);

    void receiveNotification(const QVariantMap &userInfo);
    void handleClickCancelButton();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCards();
    void layoutContent();

    QStringList m_dataSource;
    std::function<void(const QVariantMap &)> m_didReceive;
    QWidget *m_panel = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_pageView = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QList<ECSettlementCustomerAuthorizationCardCell *> m_cards;
    int m_currentIndex = 0;
    int m_pressX = -1;
    bool m_answered = false;
};

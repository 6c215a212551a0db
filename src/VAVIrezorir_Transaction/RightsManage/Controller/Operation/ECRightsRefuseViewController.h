#pragma once
// "拒绝…": refuses one after-sale case with the merchant's reason. Shows the case's type name
// and refund (the panel is left out for an exchange), the order's notice before a change, and
// a reason field of at most 200 characters; "确认拒绝" sends the refusal (an empty reason
// too), then tells the after-sale list and detail pages below ("refuseRights") and goes back.
// A refused request keeps the page with the reason; leaving the page while the refusal is on
// its way does not cancel it, and no event is sent then.
//
// Opened by class name from the operation dispatcher with "rightsId", "orderNo",
// "statusString", "refundString", "rightsModel", "status" and "types": only those declared
// keys are read. Owns its view model; request completions do nothing once the page has gone.
// GUI thread.

#include "ECStoreContext.h"
#include "ECRightsModel.h"
#include "ECRightsRefuseViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class QLabel;
class QNPlaceholderTextView;
class QPushButton;
class QScrollArea;

class ECRightsRefuseViewController : public QNBaseViewController
{
    Q_OBJECT

public:
    struct Args
    {
        qint64 rightsId = 0;
        qint64 orderNo = 0;
        QString statusString;
        QString refundString;
        std::optional<ECRightsModel> rightsModel;
        QVariant status;
        QVariant types;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsRefuseViewController(QWidget *parent = nullptr);
    ~ECRightsRefuseViewController() override;

    qint64 rightsId = 0;
    qint64 orderNo = 0;
    QString statusString;
    QString refundString;
    std::optional<ECRightsModel> rightsModel;
    QVariant status;
    QVariant types;

    ECRightsRefuseViewModel *refuseViewModel();

    QScrollArea *scrollView() const { return m_scrollView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QNPlaceholderTextView *textView() const { return m_textView; }
    QWidget *noticeVIew() const { return m_noticeView; }
    QLabel *noticeViewLabel() const { return m_noticeViewLabel; }
    QWidget *refuseView() const { return m_refuseView; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    // The bottom area's height (the confirm button's bar, with the home-indicator space).
    int bottomViewConstraint() const { return m_bottomViewConstraint; }

    void setUpUI();
    void loadNoticeMessage();
    void confirmButtonAction();
    void refuseSuccessEvent();
    void resignAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutPage();

    std::unique_ptr<ECRightsRefuseViewModel> m_refuseViewModel;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QNPlaceholderTextView *m_textView = nullptr;
    QWidget *m_noticeView = nullptr;
    QLabel *m_noticeViewLabel = nullptr;
    QWidget *m_refuseView = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_confirmButton = nullptr;
    int m_bottomViewConstraint = 0;
    ECStoreContext m_store; // handed in the Args
};

#pragma once
// The cancel page ("取消订单"): the server's notice for the order (when it has one), a fixed
// notice for paid orders, the reason row (which opens the reason list), a free-text explanation
// of up to 200 characters, and "确认", which sends the cancellation and, once the server took
// it, tells the order list and the order detail to read the order again and goes back.
// Pushed by class name with the dispatcher's keys (declared properties only). Owns its view
// models; completions do nothing once it is gone. GUI thread.

#include "ECOrderCalcelReasonViewModel.h"
#include "ECOrderModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class ECOrderCalcelReasonController;
class QLabel;
class QNCommonCircularAffirmButton;
class QNPlaceholderTextView;

class ECOrderCalcelController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariant orderModel READ orderModelVariant WRITE setOrderModelVariant)
    Q_PROPERTY(ECOrderOpListModel opListModel MEMBER opListModel)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(qint64 paymentStatus MEMBER paymentStatus)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> orderModel;
        std::optional<ECOrderOpListModel> opListModel;
        std::optional<QNIndexPath> indexPath;
        std::optional<QVariant> filterType;
        std::optional<qint64> paymentStatus;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOrderCalcelController(QWidget *parent = nullptr);
    ~ECOrderCalcelController() override;

    std::shared_ptr<ECOrderModel> orderModel;
    ECOrderOpListModel opListModel; // kept, not read
    // The caller's tab, held by value so the refresh report still carries it.
    QVariant filterType;
    qint64 paymentStatus = 0; // 0 unpaid

    QVariant orderModelVariant() const { return QVariant::fromValue(orderModel); }
    // A shared order as it is, or a copy of a plain one.
    void setOrderModelVariant(const QVariant &value);
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    // Sends the cancellation.
    ECOrderCalcelReasonViewModel *viewModel();
    ECOrderCalcelReasonModelPtr defaultExpresModel() const { return m_defaultExpresModel; }

    void selectReasonAction();
    bool canClacelOrder() const { return m_defaultExpresModel != nullptr; }
    void clacelOrder();
    void loadNoticeMessage();
    void refreshOrderList();
    void opListVC();

    QNPlaceholderTextView *reasonTextView() const { return m_reasonTextView; }
    QLabel *selectReasonLabel() const { return m_selectReasonLabel; }
    QWidget *reasonRow() const { return m_reasonRow; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    QWidget *orderNoticeBGView() const { return m_orderNoticeBGView; }
    QLabel *orderNoticeLabel() const { return m_orderNoticeLabel; }
    QNCommonCircularAffirmButton *sureButton() const { return m_sureButton; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void addSureButton();
    void tapAction();
    void layoutPage();

    std::unique_ptr<ECOrderCalcelReasonViewModel> m_viewModel;
    // The reason list, shared with every reason page this page opens.
    std::shared_ptr<ECOrderCalcelReasonViewModel> m_reasonListViewModel;
    QPointer<ECOrderCalcelReasonController> m_reasonController;
    ECOrderCalcelReasonModelPtr m_defaultExpresModel;
    std::optional<QNIndexPath> m_indexPath;

    QWidget *m_form = nullptr;
    QWidget *m_orderNoticeBGView = nullptr;
    QLabel *m_orderNoticeLabel = nullptr;
    QWidget *m_reasonRow = nullptr;
    QLabel *m_selectReasonLabel = nullptr;
    QNPlaceholderTextView *m_reasonTextView = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QWidget *m_sureBar = nullptr;
    QNCommonCircularAffirmButton *m_sureButton = nullptr;
};

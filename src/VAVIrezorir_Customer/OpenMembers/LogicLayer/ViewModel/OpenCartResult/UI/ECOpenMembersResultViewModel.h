#pragma once
// What the membership and recharge result page shows and does, derived from two facts: the
// flow the page belongs to (read once from the class names on its navigation stack) and the
// payment result it was handed. Holds the result, the membership's bind parameters (the
// dictionary payment collection and the add-data form pass around), the info rows, the bottom
// and panel buttons with the operation each runs, and the page's next steps: returning to the
// page the opening started from, starting the next sale, asking the payment status again.
//
// The page (`currentVc`) is held weakly; pushes, pops, the loading view and alerts go through
// it. At most one status query runs at a time, so a paid membership hands over to the add-data
// form once. GUI thread; owned by its page.

#include "ECSettlementPayResultModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QNBaseViewController;

class ECOpenMembersResultViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECSettlementPayResultModel payInfo READ payInfo WRITE setPayInfo)
    Q_PROPERTY(QVariantMap quickBindCardParams READ quickBindCardParams WRITE setQuickBindCardParams)
    // The info rows: a list of QNCommonCellModel values or of dictionaries with "key", "value",
    // "isFold" and "style", or a QList<QNCommonCellModelPtr>.
    Q_PROPERTY(QVariant dataList READ dataListVariant WRITE setDataListVariant)
    // The order's own business line, as payment collection hands it on; 0 (not handed): the
    // payment line 6.
    Q_PROPERTY(qint64 bizLineType MEMBER bizLineType)

public:
    using Complete = std::function<void(bool success)>;

    static constexpr const char *kPaymentStatusApi = "ZODud.billing.getPaymentStatusInfo";
    static constexpr const char *kFinishInfoPath = "ec/guideOpenBill/queryFinishInfo";
    // Told for order rows that cannot be read.
    static QString finishInfoUnreadableText() { return QStringLiteral("订单信息数据有误，请稍后重试"); }

    enum FunctionType : qint64 { OpenMember = 0, Recharge = 1 };
    enum BackType : qint64 {
        BackToWorkBench = 0,
        BackToSettlement = 1,
        BackToShoppingCart = 2,
        BackToRecharge = 3,
        BackToSelectCustomer = 4
    };

    Q_INVOKABLE explicit ECOpenMembersResultViewModel(QObject *parent = nullptr);

    static std::unique_ptr<ECOpenMembersResultViewModel> viewModelWithVC(QNBaseViewController *page);

    // The store the flow runs for, handed by the page.
    ECStoreContext store;
    QPointer<QNBaseViewController> currentVc;
    qint64 bizLineType = 0;
    QString navigationTitle;
    qint64 functionType = OpenMember;
    qint64 backType = BackToWorkBench;
    QStringList bottomButtonSel;
    // Absent (not only empty) unless the payment succeeded.
    std::optional<QStringList> otherOperationButtonSel;

    ECSettlementPayResultModel payInfo() const { return m_payInfo; }
    void setPayInfo(const ECSettlementPayResultModel &info) { m_payInfo = info; }
    qint64 status() const { return m_payInfo.payResultStatus; }
    QVariantMap quickBindCardParams() const { return m_quickBindCardParams; }
    void setQuickBindCardParams(const QVariantMap &params) { m_quickBindCardParams = params; }

    const QList<QNCommonCellModelPtr> &rows() const { return m_rows; }
    void setRows(const QList<QNCommonCellModelPtr> &rows) { m_rows = rows; }
    QVariant dataListVariant() const;
    void setDataListVariant(const QVariant &value);

    // From the page's navigation stack (the page included).
    void configureBaseType();
    // The same from the class names of the stack, bottom first.
    void configureBaseTypeWithStack(const QStringList &classNames);

    QList<QNGeneralButtonsModel> fetchBottomButtonsDataSource();
    // Titles, or none when the payment has not succeeded.
    std::optional<QStringList> fetchOtherOperationButtonsDataSource();

    void handleClickBottomButttonWithIndex(qint64 index);
    void handleClickOtherOpertaionButtonsWithIndex(qint64 index);
    Q_INVOKABLE void handleClickNavigationBarBackAction();

    Q_INVOKABLE void backToWorkBench();
    Q_INVOKABLE void payFailureBackToOpenMember();
    Q_INVOKABLE void backToScanVCRePay();
    Q_INVOKABLE void backToOpenBillSettlement();
    Q_INVOKABLE void backToOpenBillShoppingCart();
    Q_INVOKABLE void backToRecharge();
    Q_INVOKABLE void backToRechargePreSelectCustomer();
    Q_INVOKABLE void goThroughOpenMemeberWithParams(const QVariantMap &params);
    Q_INVOKABLE void startNewRecharge();
    Q_INVOKABLE void startNewOpenBill();
    Q_INVOKABLE void startNewConsume();
    Q_INVOKABLE void manualQueryStatus();

    void queryPaymentStatusInfoWithComplete(Complete complete);
    void queryFinishInfo(Complete complete);

    bool isQuerying() const { return m_querying; }
    // The message of the last refused status query (empty after a transport failure).
    QString lastServerMessage;

private:
    void runOperation(const QStringList &names, qint64 index);
    // The stack becomes root plus the page just pushed, once the push has settled.
    void keepRootAndTop(QWidget *pushed);

    ECSettlementPayResultModel m_payInfo;
    QVariantMap m_quickBindCardParams;
    QList<QNCommonCellModelPtr> m_rows;
    bool m_querying = false;
    bool m_askAgain = false;
    QNLatestRequest m_finishRequests;
};

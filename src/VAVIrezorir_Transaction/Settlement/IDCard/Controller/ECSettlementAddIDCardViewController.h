#pragma once
// "新增身份证信息": the holder's name and ID number and, optionally, watermarked photos of both
// sides of a new ID card for the counter-billing order. "确认" checks the entry, asks for
// confirmation, sends the card and hands the settlement's ID-card keys back (the stored card's
// "idCardId", or the entered "idCardName", "idCardNo", "idCardFrontUrl", "idCardBackUrl"), then
// leaves the stack. A refused or failed save keeps everything entered.
//
// Opened with open() by the ID-card pages of the settlement, or by class name with
// "didSuccessAddIDCardBlock" (the settlement's ID-card hand-back, or a mediator block handed the
// key map); that is the only key it reads. The bill's customer comes from the counter-billing cart. The
// entered number lives only in the form and the request; nothing is kept after the page closes.
// GUI thread.

#include "ECSettlementAddIDCardViewModel.h"
#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QPushButton;

class ECSettlementAddIDCardViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    using DidSuccessAddIDCardBlock = std::function<void(const QVariantMap &handBack)>;

    Q_INVOKABLE explicit ECSettlementAddIDCardViewController(QWidget *parent = nullptr);
    ~ECSettlementAddIDCardViewController() override;

    // The hand-back of the new card's keys; may be empty.
    struct Args
    {
        DidSuccessAddIDCardBlock didSuccessAddIDCardBlock;
    };
    static ECSettlementAddIDCardViewController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name key: "didSuccessAddIDCardBlock".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args) { m_didSuccessAddIDCardBlock = args.didSuccessAddIDCardBlock; }
    void setDidSuccessAddIDCardBlock(DidSuccessAddIDCardBlock block) { m_didSuccessAddIDCardBlock = std::move(block); }

    ECSettlementAddIDCardViewModel *viewModel();
    QPushButton *confirmButton() const { return m_confirmButton; }
    QWidget *bottomView() const { return m_bottomView; }

    void handleClickConfirmButtonAction();
    // The checks (a failure toasts its message) and the confirmation question.
    void checkParamsWithComfirmBlock(std::function<void(bool confirmed)> block);
    void submitData();
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addBottomView();
    void layoutPage();
    void commitTextRow();
    void uploadImage(const QImage &image, const ECSettlementAddIDCardAdaptCellModelPtr &row);

    std::unique_ptr<ECSettlementAddIDCardViewModel> m_viewModel;
    DidSuccessAddIDCardBlock m_didSuccessAddIDCardBlock;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_confirmButton = nullptr;
    int m_bottomHeight = 60;
    bool m_submitting = false;
};

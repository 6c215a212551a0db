#pragma once
// "开通会员": the add-data page. After an opening order was paid (or needed no payment) it binds
// the card to the customer, and when the card asks for the member's data shows the card
// template's form (one section per group) filled through each field's own picker; "提交资料"
// checks and sends it with the bind, "暂不补充" leaves it to the customer. 1.5 seconds after the
// bind it pushes the result page and leaves the stack. In activation mode it shows the form at
// once.
//
// By class name it takes the activation keys "viewModel.membershipCardTemplateId",
// "viewModel.customerWid", "viewModel.phone" and "viewModel.sourceType". The payment result
// "viewModel.payInfo" is taken only as the record itself (ECSettlementPayResultModel), which
// only the app's own pages can hand over (payment collection through the customer target's
// "OpenMembersAddData", the result page), and "viewModel.quickBindCardParams" and
// "viewModel.bizLineType" (handed on to the result page) only with it:
// parameters from outside (route tables, web pages, pushes) are JSON and can start neither a
// bind nor a result. Pages of the module may also open it typed with open(). The bind
// parameters stay in memory. GUI thread; owned by the navigation stack.

#include "ECOpenMembersAddDataViewModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class QNGeneralButtonsView;
class QNSelectReceiveAddressController;
#include "WBPhotoPickerVC.h"

class ECOpenMembersAddDataController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 membershipCardTemplateId = 0;
        qint64 customerWid = 0;
        QString phone;
        qint64 sourceType = 0;
        QVariantMap quickBindCardParams;
        std::optional<ECSettlementPayResultModel> payInfo;
        // The opening order's business line, for the result page's status query (0: not handed).
        qint64 bizLineType = 0;
        std::optional<ECStoreContext> store; // the store the flow runs for
    };

    Q_INVOKABLE explicit ECOpenMembersAddDataController(QWidget *parent = nullptr);
    ~ECOpenMembersAddDataController() override;

    static ECOpenMembersAddDataController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The activation keys; the payment result and the bind parameters only as in-app callers
    // hand them (see above).
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    // A field row's finished input or tap: {"model", "indexPath"[, "text"]}.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    ECOpenMembersAddDataViewModel *viewModel() override;
    QNGeneralButtonsView *bottomButtonsView() const { return m_bottomView; }
    QNSelectReceiveAddressController *selectAddress();
    WBPhotoPickerVC *photoPicker() const { return m_photoPicker; }
    // Whether the form (back button and bottom bar) is up.
    bool isFormShown() const { return m_formShown; }

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}
    QString noDataShowDetailContent() override { return QString(); }
    QPixmap noDataShowImage() override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECStoreContext m_store; // the store the flow runs for, handed in the Args
    void startLoading();
    void endEditing();
    void quickBind();
    void queryCardInfo(bool needsData);
    void buildForm();
    void layoutForm();
    void showBindFailure(const QString &message);
    void gotoResult();
    void pushResult();
    void skip();
    void submit();
    void askBeforeLeaving();
    void editDate(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath);
    void editOptions(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath);
    void editRegion(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath);
    void editImage(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath);
    void pickImage(int managerType, const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath);
    void editText(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath, const QString &text);
    void store(const QNIndexPath &indexPath, const ECOpenMemeberCardFieldsModel &field, const QString &value);

    std::unique_ptr<ECOpenMembersAddDataViewModel> m_viewModel;
    QNGeneralButtonsView *m_bottomView = nullptr;
    QPointer<QNSelectReceiveAddressController> m_selectAddress;
    QPointer<WBPhotoPickerVC> m_photoPicker;
    // The field the region sheet answers for (the sheet keeps one hand-back for every opening).
    std::optional<std::pair<QNIndexPath, ECOpenMemeberCardFieldsModel>> m_regionField;
    bool m_formShown = false;
    bool m_leaving = false;
};

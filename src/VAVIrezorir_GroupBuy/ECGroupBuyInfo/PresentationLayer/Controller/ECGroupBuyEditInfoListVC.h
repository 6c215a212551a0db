#pragma once
// The community editor "编辑社区": the leader record's rows in sections (basic information, the
// receiving account, the WeChat quick settlement when the community settles through WeChat, the
// solitaire switches), each edit written back into the record by its row, the pay type chosen in
// a sheet from the bottom, and one save of the whole record. Leaving without saving drops the
// edits. Opened from the community information page's "编辑" bar and, by class name, from the
// workbench's payment tip ("clearWeChatPayInfo" 1: the WeChat rows start empty).
// GUI thread; owned by the navigation stack.

#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECGroupBuyWechatPayEditInfoViewController;
class QNSelectReceiveAddressController;
class QNTencentLBSManage;
class QPushButton;
class WBPhotoPickerVC;

class ECGroupBuyEditInfoListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
        bool clearWeChatPayInfo = false;
    };

    Q_INVOKABLE explicit ECGroupBuyEditInfoListVC(QWidget *parent = nullptr);
    ~ECGroupBuyEditInfoListVC() override;

    static ECGroupBuyEditInfoListVC *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    ECGroupBuyEditInfoListViewModel *viewModel() override;
    QPushButton *saveButton() const { return m_saveButton; }

    using QNBaseGeneralTableController::loadData;
    void loadData();
    void inputAction(const QNIndexPath &indexPath, const QString &inputText);
    void solitaireStatusAction(const QNIndexPath &indexPath, bool on);
    void getDetailAddress(const QString &text);
    void selectPayType();
    void disposeChangePayTypeData(qint32 payMethod);
    void saveAction();
    void selectOpenBank();
    // The WeChat binding flow; the chosen account goes into the record (saved with it), and the
    // tapped row `indexPath` is filled again.
    void selectWechatAccount(const QNIndexPath &indexPath = {-1, -1});
    // The logo: "拍照" or "从相册选取", then the picture uploaded; "图片上传失败" when it fails.
    void selectLogo();
    void requsetUpLoadImage(const QImage &image);
    // The community's region (province to street) and the bank's (province and city), each
    // picker kept for the page's life so it reopens on the last choice.
    void addselectAreaAddressView();
    void addselectAreaBankAddress();
    void getAreaAddressData(const QNSTAreaModel &area);
    void getAreaBankAddressData(const QNSTAreaModel &area);
    QNSelectReceiveAddressController *selectAreaAddress();
    QNSelectReceiveAddressController *selectAreaBankAddress();
    // The address cell's location button: the region and address from the device's position;
    // without a position nothing is asked.
    void loadLocation();
    WBPhotoPickerVC *pickerVC() const;
    ECGroupBuyWechatPayEditInfoViewController *wechatFlow() const;
    void disposeOpenBankData(const QString &bankName, const QString &bankCode);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // During a reload of some rows alone, every other row keeps its cell as it is.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;

    // One row filled again, without animation; the others keep their cells.
    void reloadDataWith(const QNIndexPath &indexPath);
    // Every row of `section` filled again and faded in; the other sections keep their cells.
    void reloadSectionFading(int section);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}

private:
    void placeViews();
    int solitaireSection() const;
    void pickLogo(int managerType);
    QNIndexPath indexPathOf(const QWidget *cell);
    // What a partial reload fills again: one row, or a whole section (-1: none).
    QNIndexPath m_reloadingRow{-1, -1};
    int m_reloadingSection = -1;
    bool m_partialReload = false;

    Args m_args;
    std::unique_ptr<ECGroupBuyEditInfoListViewModel> m_viewModel;
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPointer<ECGroupBuyWechatPayEditInfoViewController> m_wechatFlow;
    QPointer<WBPhotoPickerVC> m_pickerVC;
    QPointer<QNSelectReceiveAddressController> m_selectAreaAddress;
    QPointer<QNSelectReceiveAddressController> m_selectAreaBankAddress;
    std::unique_ptr<QNTencentLBSManage> m_location;
};

#pragma once
// The page "新增收货地址": recipient, phone with its area code, region, address, house number,
// postal code and the default flag of a new address of one customer, with four aids: the
// region chooser, the device's location, a live address search under the address row and the
// recognition of pasted text. "保存并使用" saves and tells the opener through addressBlock.
// Opened by the address list; always starts empty. GUI thread.

#include "PZSearchLayout.h"
#include "QNBaseGeneralTableController.h"
#include "QNShippingAddressAddViewModel.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class PZButton;
class QNAddressRecognitionView;
class QNAddressSearchView;
class QNTencentLBSManage;

class QNShippingAddressAddVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using AddressBlock = std::function<void()>;

    QNShippingAddressAddVC(const QString &customerWid, AddressBlock addressBlock, QWidget *parent = nullptr);
    ~QNShippingAddressAddVC() override;

    QNShippingAddressAddViewModel *viewModel() override;
    bool showRecognition() const { return m_showRecognition; }
    bool showAddress() const { return m_showAddress; }
    QNAddressRecognitionView *recognitionView();
    QNAddressSearchView *addressSearchView();
    QNTencentLBSManage *lBSManage();
    QWidget *chooseCountryArea() const { return m_chooseCountryArea; }
    QString keyword() const { return m_keyword; }
    qint64 pageNum() const { return m_pageNum; }
    QWidget *bottomView() const { return m_bottomView; }

    void contentTextChangeAtIndexPath(const QNIndexPath &indexPath, const QString &title, PZSearchBarOption option);
    void selectedAreaCodeCall();
    void chooseCountryAreaAction();
    // Chosen levels as objects with "name" and "areaCode": province, city, district, street.
    void updateCountryAreaArray(const QVariantList &areas);
    void queryDivisionByLocationlatitude(const QString &latitude, const QString &longitude);
    void searchAddress();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // Neither pull-to-refresh nor load-more: the page is a form.
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}

private:
    void initUI();
    void actions();
    void layoutBottomView();
    void toggleRecognition(PZButton *arrow);
    void recognise();
    void toggleDefault(const QNIndexPath &indexPath);
    void locate();
    void save();
    void endEditing();
    void showRegionSheet();
    std::optional<QNIndexPath> indexPathOfType(quint64 type) const;

    std::unique_ptr<QNShippingAddressAddViewModel> m_viewModel;
    AddressBlock m_addressBlock;
    bool m_showRecognition = false;
    bool m_showAddress = false;
    QPointer<QNAddressRecognitionView> m_recognitionView;
    QPointer<QNAddressSearchView> m_addressSearchView;
    std::unique_ptr<QNTencentLBSManage> m_lBSManage;
    QStringList m_phoneAreaCodeSections;
    QPointer<QWidget> m_chooseCountryArea;
    QString m_keyword = QString(QLatin1String(""));
    qint64 m_pageNum = 1;
    QNLatestRequest m_searchRequests; // the latest search asked; older answers are dropped
    QWidget *m_bottomView = nullptr;
};

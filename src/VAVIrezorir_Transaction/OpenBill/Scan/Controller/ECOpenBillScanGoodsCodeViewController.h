#pragma once
// The counter's code scan: every code, scanned (with a beep) or typed, is looked up as a SKU bar
// code. One match is shown on a card and one piece goes into the cart; several are offered in
// a pop-up list, and the chosen one is added the same way; no match or a failed request is
// reported. The page stays in the navigation stack under the pages it opens, so the assistant
// comes back to scanning, and carries the mini cart bar. The camera restarts after each code,
// but only once a running add has finished, so one add at a time runs. Opened with
// ECOpenBillScanGoodsCodeViewController::open, which hands nothing. GUI thread; owned by its navigation stack.

#include "ECOpenBillScanGoodsCodePopController.h"
#include "ECScanGoodsCodeViewController.h"
#include "QNLatestRequest.h"

#include <QPointer>

#include <memory>

class ECOpenBillMiniShoppingCart;

class ECOpenBillScanGoodsCodeViewModel;
class ECOpenBillSingleGoodsCell;

class ECOpenBillScanGoodsCodeViewController : public ECScanGoodsCodeViewController
{
    Q_OBJECT
public:
    static constexpr double kCardPopInSeconds = 0.25;

    struct Args
    {
    };
    static ECOpenBillScanGoodsCodeViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit ECOpenBillScanGoodsCodeViewController(QWidget *parent = nullptr);
    ~ECOpenBillScanGoodsCodeViewController() override;

    ECOpenBillScanGoodsCodeViewModel *viewModel();
    // Null before the first single match.
    ECOpenBillSingleGoodsCell *singleGoodsView() const { return m_singleGoodsView; }
    ECOpenBillScanGoodsCodePopController *goodsPopController() const { return m_goodsPopController; }
    ECOpenBillMiniShoppingCart *cartView() const { return m_cartView; }
    // Whether an add started here has not answered yet.
    bool isAdding() const { return m_adding; }

    void scanResultWithCode(const QString &code) override;
    void searchAction() override;

    void queryBarGoods();
    void popGoodsListView();
    void showSingleGoodsView();
    void addSingleGoodsToCartWithPreValue(qint64 preValue, qint64 newValue);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // This page stays in the stack when another page covers it.
    void removeSelfFromeNavigationController() override {}

private:
    void lookUp(const QString &code);
    void reScan();
    void scanShowErrorWithMessage(const QString &message);
    void placeCard();
    void popInSingleGoodsView();

    std::unique_ptr<ECOpenBillScanGoodsCodeViewModel> m_viewModel;
    ECOpenBillSingleGoodsCell *m_singleGoodsView = nullptr;
    QPointer<ECOpenBillScanGoodsCodePopController> m_goodsPopController;
    ECOpenBillMiniShoppingCart *m_cartView = nullptr;
    bool m_adding = false;
    QNLatestRequest m_cardPopInRequests;
    // A code typed while an add was running: looked up once the add has finished.
    QString m_pendingCode;
};

#pragma once
// The counter page of a combination suit: the suit's description, a bar of its groups, the goods
// of the chosen group with SKU choice and steppers, a count-and-saving line and the bottom bar
// with the suit price, add to cart and buy now. Every change of the choice is priced by the
// server before it shows. Opened with the suit the promotion list loaded or only its activity
// id (the cart's 继续添加; the page loads it).
// The fixed-suit page is a subclass. GUI thread; owned by the navigation stack.

#include "ECActivitySuitScrollTitleView.h"
#include "ECFlexibleSuitDetailViewModel.h"
#include "ECTableViewAdaptFactory.h"
#include "QNBaseTableViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class ECActivitySuitBottomPriceBar;
class ECActivitySuitDiscountAmountView;
class ECGoodsStepper;

class ECFlexibleSuitDetailViewController : public QNBaseTableViewController,
                                           public QNEmptyDataSetSource,
                                           public QNEmptyDataSetDelegate
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    // The promotion list hands over the loaded suit, the cart's "继续添加" only its activity id.
    struct Args
    {
        std::optional<ECPromotionSuitDetailModel> detailModel;
        qint64 activityId = 0;
    };
    static ECFlexibleSuitDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECFlexibleSuitDetailViewController(QWidget *parent = nullptr);
    ~ECFlexibleSuitDetailViewController() override;

    ECFlexibleSuitDetailViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    ECActivitySuitBottomPriceBar *bottomBar() const { return m_bottomBar; }
    ECActivitySuitDiscountAmountView *discountAmountView() const { return m_discountAmountView; }
    ECActivitySuitScrollTitleView *scrollTitlView() const { return m_scrollTitlView; }
    const ECTableViewAdaptFactory &tableViewAdapt() const { return m_tableViewAdapt; }
    qint64 selectedTitleIndex() const { return m_selectedTitleIndex; }
    // The group the goods rows show (the chosen one; the first on the fixed-suit page).
    virtual qint64 goodsGroupIndex() const { return m_selectedTitleIndex; }

    QString descriptionForEmptyDataSet(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // The view model this page works with (the fixed page makes its subclass).
    virtual std::unique_ptr<ECFlexibleSuitDetailViewModel> makeViewModel();

    void invocationQueryActivityDeailApi();
    // The suit has goods: bar, table and rows (the fixed page adds its line and first price).
    virtual void didLoadSuitWithGoods();
    void addBottomBar();
    void configTableView();
    void buildDataSources();
    std::shared_ptr<ECTableViewAdaptSectionModel> createSuitDescSection();
    virtual std::shared_ptr<ECTableViewAdaptSectionModel> createGoodsSection();
    void addDiscountAmountView();
    void removeDiscountAmountView();

    // Customer check, then the SKU choice of the row's goods.
    virtual void onClickMultipleBtnWithIndexPath(const QNIndexPath &indexPath);
    void chooseSkuAtIndexPath(const QNIndexPath &indexPath);
    void onClickStepper(ECGoodsStepper *stepper, qint64 preVal, qint64 newValue, const QNIndexPath &indexPath);
    void invocationQueryInteractCalResultApiWithGroupId(qint64 groupId, const QNIndexPath &indexPath,
                                                        std::optional<ECSkuSelectSkuValueVosModel> skuVoModel,
                                                        qint64 skuId, const QStringList &skuVoNameList, qint64 buyNum);
    virtual void updatePriceAndAmount(const ECPromotionInteractCalModel &answer);
    virtual void onClickAddGoodsToShoppingCart();
    virtual void onClickBuy();
    // A limited goods needs the cart's customer first; false after asking for one.
    bool checkCustomerForGoods(const ECPromotionSuitDetailGoodsModel &goods);

    std::shared_ptr<ECTableViewAdaptSectionModel> goodsRowsSection(bool enableAddGoodsNum, bool emptyGroupRow);
    void placeViews();
    void reloadGoodsRow(const QNIndexPath &indexPath);
    int bottomBarHeight() const;

    ECActivitySuitBottomPriceBar *m_bottomBar = nullptr;
    ECActivitySuitDiscountAmountView *m_discountAmountView = nullptr;
    QPointer<ECActivitySuitScrollTitleView> m_scrollTitlView;
    ECTableViewAdaptFactory m_tableViewAdapt;
    // The running billing's currency sign, read when the page is made.
    const QString m_currencySign;
    qint64 m_selectedTitleIndex = -1;

private:
    std::unique_ptr<ECFlexibleSuitDetailViewModel> m_viewModel;
    bool m_tableConfigured = false;
};

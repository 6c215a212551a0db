#pragma once
// The page on which a merchant creates a goods item ("新增商品") or edits one ("编辑商品"):
// cover images, title, category, prices and stock, freight, detail images. All of its data lives
// in its goods creation service; the page lays the blocks out, opens the category, stock and
// prices and image choice, and sends the result. A goods item is edited when `goodsId` is not
// empty; its category then cannot change.
//
// Opened typed (`open`) or by class name with the keys "goodsId", "index",
// "updatePriceStockBlock", "finishCallBack", "changeTheme" and "source" (the two callbacks are
// CTMediatorBlocks: a create reports through finishCallBack, an update through
// updatePriceStockBlock with {"goodsId", "index"}); the page then closes itself, dismissing its
// own navigation stack when `changeTheme` is set. Back always asks "商品信息未保存，确定返回?".
// Owned by the navigation stack; GUI thread.

#include "CTMediator.h"
#include "ECGSCategoryViewModel.h"
#include "ECGSCreatGoodsViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include <functional>
#include <memory>

class ECGSAttributedLabel;
class ECGSSelectDetailImages;
class ECGSSelectImages;
class PZImageView;
class QLabel;
class QNBarButtonItem;
class QNNavigationViewController;
class QNPlaceholderTextView;
class QPushButton;
class QScrollArea;

class ECGSCreatGoodsController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        QString goodsId;
        qint64 index = 0;
        CTMediatorBlock updatePriceStockBlock;
        bool changeTheme = false;
        CTMediatorBlock finishCallBack;
        qint64 source = 0;
        std::optional<ECStoreContext> store;
    };
    static ECGSCreatGoodsController *open(QWidget *from, const Args &args);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGSCreatGoodsController(QWidget *parent = nullptr);
    ~ECGSCreatGoodsController() override;

    // Parameters of the opener.
    QString goodsId;
    qint64 index = 0;
    CTMediatorBlock updatePriceStockBlock;
    bool changeTheme = false;
    CTMediatorBlock finishCallBack;
    qint64 source = 0;
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    ECGSCreatGoodsViewModel *viewModel();
    ECGSSelectImages *coverImagesView();
    ECGSSelectDetailImages *detailImageView();

    // ---- Elements (tests look at them the way a user sees them).
    PZImageView *coverImageView() const { return m_coverImageView; }
    QPushButton *coverSelectBGView() const { return m_coverSelectBGView; }
    QWidget *coverImageBGView() const { return m_coverImageBGView; }
    QNPlaceholderTextView *titleTextView() const { return m_titleTextView; }
    QPushButton *titleTextBtn() const { return m_titleTextBtn; }
    QWidget *titleStockPricesView() const { return m_titleStockPricesView; }
    ECGSAttributedLabel *titlePricesLabel() const { return m_titlePricesLabel; }
    QLabel *titleStockLabel() const { return m_titleStockLabel; }
    QPushButton *categoryRow() const { return m_categoryRow; }
    QLabel *categoryLabel() const { return m_categoryLabel; }
    QWidget *categoryRightArrow() const { return m_categoryRightArrow; }
    QPushButton *stockPricesRow() const { return m_stockPricesRow; }
    QLabel *stockPriceLabel() const { return m_stockPriceLabel; }
    QLabel *freightLabel() const { return m_freightLabel; }
    QPushButton *detailImageBtn() const { return m_detailImageBtn; }
    QWidget *detailImagesView() const { return m_detailImagesView; }
    QNBarButtonItem *doneItem() const { return m_doneItem; }
    QScrollArea *scrollView() const { return m_scroll; }
    double scrollowContentHeight() const { return m_contentHeight; }
    double titleViewHeight() const { return m_titleViewHeight; }
    double titleTextViewHeight() const { return m_titleTextViewHeight; }
    double detailImageHeight() const { return m_detailImageHeight; }

    // ---- Actions.
    void coverSelectAction();
    void titleBtnAction();
    void categoryAction();
    void stockPriceAction();
    void addDetailImagesAction();
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);
    void backVCAction(QNNavigationViewController *nav, bool isPresenPush);
    // The "完成" tap, through the guard shared by all pages of this kind.
    void doneTapped();
    void findDeliveryType();
    void saveAction();
    void resetCategory(const ECGSCategoryModelPtr &category);
    void uploadImages(const QList<QImage> &images, std::function<void(const QStringList &urls)> completionBlock);

    // ---- Layout from the service's state.
    void initTitleHeight();
    void initStockPrices();
    void updateCoverUI();
    void updateDetailUI();
    void updateTotalheight();

    // The guards shared by all create pages: "完成" once per second, cover answers once per 0.2 s.
    static constexpr qint64 kDoneGuardMs = 1000;
    static constexpr qint64 kCoverGuardMs = 200;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void layoutContent();
    void loadGoodsDetail();
    void findFreightTemplate();
    void findCityFreightTemplate();
    void addCoverImagesView();
    void addDetailImageView();
    void deresignPhoneWindow();
    void textViewDidEndEditing();
    void endEditing();
    void toast(const QString &message);
    QPushButton *makeRow(const QString &title, QLabel **valueLabel, QWidget **arrow);

    std::unique_ptr<ECGSCreatGoodsViewModel> m_viewModel;
    std::shared_ptr<ECGSCategoryViewModel> m_categoryViewModel;
    QPointer<QWidget> m_categoryController;
    QPointer<QWidget> m_stockPricesController;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    PZImageView *m_coverImageView = nullptr;
    QPushButton *m_coverSelectBGView = nullptr;
    QWidget *m_coverImageBGView = nullptr;
    ECGSSelectImages *m_coverImagesView = nullptr;
    QWidget *m_titleView = nullptr;
    QNPlaceholderTextView *m_titleTextView = nullptr;
    QPushButton *m_titleTextBtn = nullptr;
    QLabel *m_titleTextBtnLabel = nullptr;
    QWidget *m_titleStockPricesView = nullptr;
    ECGSAttributedLabel *m_titlePricesLabel = nullptr;
    QLabel *m_titleStockLabel = nullptr;
    QPushButton *m_categoryRow = nullptr;
    QLabel *m_categoryLabel = nullptr;
    QWidget *m_categoryRightArrow = nullptr;
    QPushButton *m_stockPricesRow = nullptr;
    QLabel *m_stockPriceLabel = nullptr;
    QPushButton *m_freightRow = nullptr;
    QLabel *m_freightLabel = nullptr;
    QWidget *m_detailBlock = nullptr;
    QPushButton *m_detailImageBtn = nullptr;
    QWidget *m_detailImagesView = nullptr;
    ECGSSelectDetailImages *m_detailImageView = nullptr;
    QNBarButtonItem *m_doneItem = nullptr;

    double m_contentHeight = 0;
    double m_coverImageBGViewHeight = 0;
    double m_titleViewHeight = 0;
    double m_titleTextViewHeight = 48;
    double m_categoryHeight = 50;
    double m_stockPricesViewHeight = 50;
    double m_freightHeight = 50;
    double m_detailImageHeight = 65;
};

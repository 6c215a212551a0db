#pragma once
// "商品详情" of one new-retail goods item: a head with the main picture, the title, the online and
// offline sellable stock, the shelf button (only with the shelf right; the gateway checks the
// right again) and the preview, which opens the goods' own web page (https only, http only to
// this machine, no native bridge; "商品已删除" when the goods have no page). Below it the tab
// container (sales properties, marketing activities, goods files, mall description, made by
// class name). The navigation bar's share item opens the goods share sheet, or a shopping
// guide's share sheet. The head folds away when a tab page is scrolled up and comes back when it
// is pulled down. A shelf change made here goes back to the goods list pages on the stack with
// the row's index path, goods id and new shelf state.
//
// Opened by class name with "goodsId", and from the list pages "indexPath" (handed back as it
// came), from the guide goods list "cyclicQuestId". GUI thread; owned by its stack.

#include "ECNRGoodsDetailModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsDetailPageController;
class ECNRGoodsDetailViewModel;
class ECNRGoodsListViewModel;
class PZImageView;
class QAbstractButton;
class QLabel;
class ECNRGoodsShareController;
class QPushButton;
class QVariantAnimation;

class ECNRGoodsDetailViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QVariant indexPath MEMBER indexPath)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(bool canShare READ canShare)
    Q_PROPERTY(bool isOnTop READ isOnTop)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> goodsId;
        std::optional<QVariant> indexPath;
        std::optional<qint64> cyclicQuestId;
        std::optional<ECStoreContext> store;
    };
    static ECNRGoodsDetailViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    // Tags of the head's buttons.
    static constexpr int kPreviewTag = 99;
    static constexpr int kTakeOffTag = 100;
    static constexpr int kPutOnTag = 101;

    Q_INVOKABLE explicit ECNRGoodsDetailViewController(QWidget *parent = nullptr);
    ~ECNRGoodsDetailViewController() override;

    qint64 goodsId = 0;
    // The opener's row; invalid when the page was not opened from a goods list.
    QVariant indexPath;
    qint64 cyclicQuestId = 0;

    bool canShare() const { return m_canShare; }
    bool isOnTop() const { return m_isOnTop; }

    ECNRGoodsDetailViewModel *goodsDetailViewModel();
    ECNRGoodsListViewModel *goodsListViewModel();
    // Made once the detail has arrived; none before.
    ECNRGoodsDetailPageController *pageManage() const { return m_pageManage; }

    // The head's views.
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *goodsTitle() const { return m_goodsTitle; }
    QLabel *goodsSellOnLabel() const { return m_goodsSellOnLabel; }
    QLabel *goodsSellDownLabel() const { return m_goodsSellDownLabel; }
    // None once removed for a user without the shelf right.
    QPushButton *opBtn() const { return m_opBtn; }
    QPushButton *previewBtn() const { return m_previewBtn; }
    QWidget *headView() const { return m_headView; }
    QWidget *pagesBGView() const { return m_pagesBGView; }
    // The head's top edge: 0 shown, minus its height folded.
    int topViewTopCon() const { return m_topViewTopCon; }
    int topViewHeightCon() const { return m_topViewHeightCon; }

    void loadDetail();
    void upDetailDataUI();
    void loadPageVCs();
    void resBtn(bool state);
    void addShareItem();
    void opBtnActions(QAbstractButton *button);
    void requestOnOffSale(int action);
    void refreshOrderList();
    void shareAction();
    void guideShareAction();
    // `scrollView`: a tab page's scroll area; its vertical offset decides.
    void scrollViewDidScroll(QWidget *scrollView);
    // The same for an offset a tab page worked out itself (negative: pulled below the top).
    void scrollViewDidScrollOffset(double y);
    void upScrollowUI();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildHead();
    void layoutParts();
    void setTopViewTopCon(int top);

    std::unique_ptr<ECNRGoodsDetailViewModel> m_goodsDetailViewModel;
    std::unique_ptr<ECNRGoodsListViewModel> m_goodsListViewModel;
    QPointer<ECNRGoodsDetailPageController> m_pageManage;
    QPointer<ECNRGoodsShareController> m_shareController;
    bool m_canShare = false;
    bool m_isOnTop = true;
    QWidget *m_headView = nullptr;
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsTitle = nullptr;
    QLabel *m_goodsSellOnLabel = nullptr;
    QLabel *m_goodsSellDownLabel = nullptr;
    QPointer<QPushButton> m_opBtn;
    QPushButton *m_previewBtn = nullptr;
    QWidget *m_pagesBGView = nullptr;
    int m_topViewTopCon = 0;
    int m_topViewHeightCon = 0;
    QVariantAnimation *m_foldAnimation = nullptr;
};

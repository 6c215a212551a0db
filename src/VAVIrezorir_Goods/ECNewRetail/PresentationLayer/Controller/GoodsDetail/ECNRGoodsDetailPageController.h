#pragma once
// The goods detail page's tab container: "销售属性", "营销活动", "商品档案", "商城详情", each page
// made once the detail page is known and given `pageManage` = this container. Tab pages read the goods id (and
// `canShare`) from `goodDetail` when they load, and hand their scrolls to scrollViewHasScroll
// so the detail page can fold its head. GUI thread; owned by the detail page.

#include "QNBasePageController.h"

#include <QPointer>

class ECNRGoodsDetailViewController;
class PZImageView;
class QLabel;

class ECNRGoodsDetailPageController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QObject *goodDetail READ goodDetailObject)

public:
    Q_INVOKABLE explicit ECNRGoodsDetailPageController(QWidget *parent = nullptr);

    ECNRGoodsDetailViewController *goodDetail() const { return m_goodDetail; }
    // Stores the (weak) link and rebuilds titles and pages.
    void setGoodDetail(ECNRGoodsDetailViewController *detail);
    QObject *goodDetailObject() const;

    // A tab page's scroll area was dragged or flung.
    Q_INVOKABLE void scrollViewHasScroll(QWidget *scrollView);
    // The same with the offset the page worked out (negative: pulled below the top).
    Q_INVOKABLE void scrollViewHasScrollOffset(double y);

    QLabel *shadowView() const { return m_shadowView; }

protected:
    void initDataUI() override;
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addShadowView();

    QPointer<ECNRGoodsDetailViewController> m_goodDetail;
    QLabel *m_shadowView = nullptr;
};

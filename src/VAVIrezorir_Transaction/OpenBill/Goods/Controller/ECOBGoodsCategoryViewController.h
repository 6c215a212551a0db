#pragma once
// The full-screen goods group page of counter billing ("所有分组"): every group as a section with
// its name as a pill in the header and its sub-groups as a grid of pills, four a line. A tap on
// a group name or a sub-group hands the choice back through didSelectClassifyBlock and closes
// the page; the close button closes it without a choice. The page keeps no state: it draws the
// goods list's own group models as they are when it opens. Presented in a navigation stack of
// its own, which owns it; GUI thread.

#include "ECOBGoodsClassifyModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>

class ECOBGoodsCategoryCell;
class ECOBGoodsCategoryHeaderView;
class QNNavigationViewController;
class QScrollArea;

class ECOBGoodsCategoryViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOBGoodsCategoryViewController(QWidget *parent = nullptr);
    ~ECOBGoodsCategoryViewController() override;

    QList<ECOBGoodsClassifyModelPtr> dataList;
    // (isHeader, section = group index, row = sub-group index, 0 for a header)
    std::function<void(bool isHeader, qsizetype section, qsizetype row)> didSelectClassifyBlock;

    // Wraps the page in a navigation stack and presents it over `presenting`'s window.
    void presentFrom(QWidget *presenting);
    void dismissAnimated();

    QList<ECOBGoodsCategoryHeaderView *> headers() const { return m_headers; }
    // The sub-group pills of one group, in order.
    QList<ECOBGoodsCategoryCell *> cellsOfSection(qsizetype section) const { return m_cells.value(section); }
    QWidget *footerView() const { return m_footer; }
    QScrollArea *collectionView() const { return m_scroll; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void choose(bool isHeader, qsizetype section, qsizetype row);

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_footer = nullptr;
    QList<ECOBGoodsCategoryHeaderView *> m_headers;
    QList<QList<ECOBGoodsCategoryCell *>> m_cells;
    QPointer<QNNavigationViewController> m_navigation;
    bool m_closing = false;
};

#pragma once
// One order of a pickup customer's order tab: the selectable head (order number and status), the
// order's goods lines (96 points each) and the pickup details (110 points). The list page sets
// `indexPath` and hands the order through setBaseModel(); a tap on the head sends
// {"method": "selctedIndexPath", "params": indexPath} up the parent chain to the list page. The
// card's height follows its goods lines (layoutForModel). GUI thread; owned and reused by its
// table.

#include "ECVerificationOrderListModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QRect>

class ECVerificationOrderListBottomView;
class ECVerificationOrderTopView;
class ECVerificationOrderView;

class ECVerificationOrderListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECVerificationOrderListCell(CellStyle style = CellStyle::Default,
                                         const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QNIndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(const QNIndexPath &indexPath) { m_indexPath = indexPath; }

    ECVerificationOrderTopView *topView() const { return m_topView; }
    ECVerificationOrderView *orderListView() const { return m_orderListView; }
    // The sign of the amounts and prices: the page's store's currency; set before the model.
    void setCurrencySign(const QString &sign);
    QString currencySign() const;
    ECVerificationOrderListBottomView *bottomView() const { return m_bottomView; }

    // Where the head, the goods and the details of a card for `model` lie at `width`, and the
    // card's height; no widget is needed to know it.
    struct Layout
    {
        QRect header;
        QRect goods;
        QRect details;
        int height = 0;
    };
    static Layout layoutForModel(const ECVerificationOrderListModel &model, int width);
    static Layout layoutForLines(qsizetype goodsLines, int width);
    static double cellHeightForModel(const ECVerificationOrderListModel &model);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QNIndexPath m_indexPath;
    ECVerificationOrderTopView *m_topView = nullptr;
    ECVerificationOrderView *m_orderListView = nullptr;
    ECVerificationOrderListBottomView *m_bottomView = nullptr;
    int m_goodsLines = 0;
};

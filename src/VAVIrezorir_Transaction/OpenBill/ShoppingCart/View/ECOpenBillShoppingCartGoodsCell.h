#pragma once
// A cart line row of the cart page: the shared goods row view (90 high, valid or invalid look)
// and, below it when the line counts toward a gift activity, the activity's rule as a tag of
// at most two lines with an arrow after the text; the row then grows. A tap on the tag reports
// the row. The page wires the goods view's stepper itself. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class ECOpenBillSingleGoodsCell;
class QLabel;
class QPushButton;

class ECOpenBillShoppingCartGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartGoodsCell(CellStyle style = CellStyle::Default,
                                                         const QString &reuseIdentifier = QString(),
                                                         QWidget *parent = nullptr);

    // Made on first use, kept for the life of the row.
    ECOpenBillSingleGoodsCell *goodsView();
    QPushButton *tagBtn();
    // The tag's text and arrow (children of the tag button).
    QLabel *tagTitleLabel() const { return m_tagTitle; }
    QLabel *tagArrowLabel() const { return m_tagArrow; }
    // The row's height at a width as filled: ECOpenBillShoppingCartRowLayout's, which the page
    // measures with before any row exists.
    int fittedHeightForWidth(int width);

    void tagClickMethod();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void setupLayoutSubViews();

    ECOpenBillSingleGoodsCell *m_goodsView = nullptr;
    QPushButton *m_tagBtn = nullptr;
    QLabel *m_tagTitle = nullptr;
    QLabel *m_tagArrow = nullptr;
};

#pragma once
// One row of the coupon details in the virtual goods pop-up: the title on the left and its text
// beside it on as many lines as it needs. Filled from a QNCommonCellModel (key = title, value =
// text); server texts are shown as plain text. GUI thread; owned by the pop-up's table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QString>

class QLabel;

class ECVirtualGoodsDiscountItemCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECVirtualGoodsDiscountItemCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightContentLabel() const { return m_rightContentLabel; }
    // The text the row shows, as given.
    QString contentText() const { return m_contentText; }

    // Title and text from the item's key and value.
    void dataFillWithItem(const QNCommonCellModelPtr &item);
    // The row's height for `text` in a table `width` wide.
    static double heightForText(const QString &text, double width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_rightContentLabel = nullptr;
    QString m_contentText;
};

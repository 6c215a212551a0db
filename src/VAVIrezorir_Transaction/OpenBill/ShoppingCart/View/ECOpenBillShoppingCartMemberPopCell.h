#pragma once
// One price option of a cart line's member-price choice: "<option>:  <sign> <price>", the
// option in force bold in the accent colour with a check mark. Made by class name by the price
// options pop-up, which hands it option models only. Owned by its table; GUI thread.

#include "ECOpenBillShoppingCartResponseModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenBillShoppingCartMemberPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartMemberPopCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void dataFill(const ECOpenBillShoppingCartGoodsActivityChooseInfoModel &option);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightImageView() const { return m_rightImageView; }
    // The option's text as read, and as the label's rich text (sign at 14, price at 18).
    static QString optionText(const QString &text, const QString &sign, double price);
    static QString optionRichText(const QString &text, const QString &sign, double price);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_rightImageView = nullptr;
};

#pragma once
// One row of the gift strip above the cart page's bar: the gift activity's rule, and "查看赠品"
// when the cart meets it or "去凑单" when it does not. Any press on the row hands the activity
// to the cart page ("bottomAction"). Owned by the strip's table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenBillShoppingCartGiftActivitiesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartGiftActivitiesCell(CellStyle style = CellStyle::Default,
                                                                  const QString &reuseIdentifier = QString(),
                                                                  QWidget *parent = nullptr);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightTitleLabel() const { return m_rightTitleLabel; }
    QLabel *rightArrowIcon() const { return m_rightArrowIcon; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addAllSubViews();
    void addAllConstraints();

    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_rightTitleLabel = nullptr;
    QLabel *m_rightArrowIcon = nullptr;
};

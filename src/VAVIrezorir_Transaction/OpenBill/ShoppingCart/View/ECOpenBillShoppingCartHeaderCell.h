#pragma once
// The header row of a cart page section: the activity's rule (or "失效商品") on the left and, by
// the row's kind, an action text with an arrow on the right ("继续添加", "去凑单", the suit count,
// "清空失效商品"). A press that begins on the right text or on the arrow's place reports the row,
// only on rows whose header is clickable. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenBillShoppingCartHeaderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartHeaderCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightTitleLabel() const { return m_rightTitleLabel; }
    QLabel *rightArrowIcon() const { return m_rightArrowIcon; }
    // The arrow picture shown now (empty while hidden).
    QString arrowImageName() const { return m_arrowImageName; }
    int leftInset() const { return m_leftInset; }
    int rightTitleInset() const { return m_rightInset; }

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
    QString m_arrowImageName;
    int m_leftInset = 15;
    int m_rightInset = 30;
    int m_rightWidth = 60;
    bool m_enableClick = false;
};

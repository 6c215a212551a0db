#pragma once
// One line explaining that distribution goods are the supplier's to ship, as a cell (the
// logistics edit page shows it as its table header). No selection highlight. GUI thread; owned
// by its table or page.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOrderDistributionGoodsDesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderDistributionGoodsDesCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QStringLiteral("ECOrderDistributionGoodsDesCell"),
                                             QWidget *parent = nullptr);

    QLabel *desLabel() const { return m_desLabel; }
    QString desStr() const { return m_desStr; }
    void setDesStr(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_desLabel = nullptr;
    QString m_desStr;
};

#pragma once
// One option of the settle-type sheet: the kind's icon and title, 70 high, a line under every row
// but the last. GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECGuidePayMethodPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGuidePayMethodPopCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void dataFill(const QNBaseModelPtr &model) override;
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_titleLabel = nullptr;
};

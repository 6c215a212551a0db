#pragma once
// One related task in the pop-up: its title and a bottom line the last row of a page hides.
// 50 high. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECGuideTaskCustomerListPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGuideTaskCustomerListPopCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                            QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QWidget *bottomLine() const { return m_line; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QWidget *m_line = nullptr;
};

#pragma once
// One row of the button bar's overflow list: the operation's title over a bottom separator.
// Reused by the list's table; GUI thread.

#include "QNTableViewCell.h"

class QLabel;

class QNMorePopCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("QNMorePopCell");

    explicit QNMorePopCell(QWidget *parent = nullptr);

    QLabel *titleNameLabel() const { return m_titleNameLabel; }
    QWidget *line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleNameLabel = nullptr;
    QWidget *m_line = nullptr;
};

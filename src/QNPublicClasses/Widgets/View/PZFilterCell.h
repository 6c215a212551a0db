#pragma once
// A text row of the filter list: the title (left-aligned, or centred for show type 1) and a
// check mark on the right for the chosen row. Reused by the list's table; GUI thread.

#include "QNTableViewCell.h"

class QLabel;

class PZFilterCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("PZFilterCell");

    explicit PZFilterCell(QWidget *parent = nullptr);

    QLabel *titleStringLabel() const { return m_titleStringLabel; }
    QLabel *checkMarkImageView() const { return m_checkMarkImageView; }
    qint64 showType() const { return m_showType; }
    // 1 centres the title; any other type keeps it 15 points from the left.
    void setShowType(qint64 showType);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QLabel *m_titleStringLabel = nullptr;
    QLabel *m_checkMarkImageView = nullptr;
    qint64 m_showType = 0;
};

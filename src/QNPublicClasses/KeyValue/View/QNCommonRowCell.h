#pragma once
// A plain row: a left label, a right-aligned label and an optional arrow on the right, with an
// optional separator. The left label keeps its text; the right one gives way. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class QNCommonRowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kArrowSize = 22;
    static constexpr int kInset = 15;
    static constexpr int kLabelGap = 20;
    static constexpr int kArrowGap = 5;

    explicit QNCommonRowCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);

    static QNCommonRowCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<QNCommonRowCell>(tableView);
    }

    QLabel *leftLabel() const { return m_leftLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }
    QWidget *cellLine() const { return m_cellLine; }
    QLabel *rowImageView() const { return m_rowImageView; }

    void showLine(bool show);
    void showRightRowImage(bool show);
    // Lays the row out again after the page changed a label's text.
    void layoutRow();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    QWidget *m_cellLine = nullptr;
    QLabel *m_rowImageView = nullptr;
    bool m_showArrow = true;
};

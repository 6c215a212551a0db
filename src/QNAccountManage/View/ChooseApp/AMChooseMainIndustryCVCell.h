#pragma once
// One sub-industry chip of the industry grid, with a tick while chosen. A blank filler shows an
// empty white chip. Reports taps through tapBlock. GUI thread; owned by the grid.

#include "QNTableView.h"

#include <QWidget>

#include <functional>

class PZLabel;
class QLabel;

class AMChooseMainIndustryCVCell : public QWidget
{
    Q_OBJECT
public:
    explicit AMChooseMainIndustryCVCell(QWidget *parent = nullptr);

    static QString reuseIdentifier() { return QStringLiteral("AMChooseMainIndustryCVCell"); }

    void updateTitle(const QString &title, bool isSelected, const QNIndexPath &indexPath);

    std::function<void()> tapBlock;

    PZLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconImage() const { return m_iconImage; }
    bool isChosenLook() const { return m_chosen; }
    // The chip's horizontal insets in the cell (leading, trailing).
    QPair<int, int> chipInsets() const { return {m_leading, m_trailing}; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutChip();

    PZLabel *m_titleLabel = nullptr;
    QLabel *m_iconImage = nullptr;
    int m_leading = 6;
    int m_trailing = 6;
    bool m_chosen = false;
};

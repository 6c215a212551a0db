#pragma once
// One entry of "打印设置": its title from 14 after the left edge to 50 before the right, the
// grey arrow 14 from the right, and a half-point top line (hidden on the first row by the
// page). GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class PZLabel;

class AMPrintSetupTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMPrintSetupTVCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void updateTitle(const QString &title);

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *arrowIcon() const { return m_arrowIcon; }
    QWidget *topLineView() const { return m_topLineView; }
    // The line's thickness in points.
    static constexpr double kTopLineHeight = 0.5;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_topLineView = nullptr;
    PZLabel *m_titleLabel = nullptr;
    PZImageView *m_arrowIcon = nullptr;
};

#pragma once
// One option of the settle-type sheet: the kind's icon (40 × 40) and bold title, 70 high, its own
// half-point line under every row but the last. GUI thread.

#include "ECGuideRewardStyle.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECGuidePayMethodPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGuidePayMethodPopCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void dataFill(const QNBaseModelPtr &model) override;
    void setHideSeparatedLine(bool hide);
    bool hideSeparatedLine() const { return m_hideSeparatedLine; }

    PZImageView *iconView() const { return m_icon; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ECGuideRewardStyle::HalfLine *separatedLine() const { return m_separatedLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_icon = nullptr;
    QLabel *m_titleLabel = nullptr;
    ECGuideRewardStyle::HalfLine *m_separatedLine = nullptr;
    bool m_hideSeparatedLine = false;
};

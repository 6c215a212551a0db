#pragma once
// A row of the customer ranking: rank, avatar, nickname, contribution, shares and after-sales.
// The page sets `rangk` (from 1) before handing the row its record. GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECGroupBuyCustomsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyCustomsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    qint64 rangk = 0;
    // The rank's text and colour (hex): "01".."09", then the number.
    static QString rankText(qint64 rank);
    void showRanking(qint64 rank);

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *cellRawdLabel() const { return m_cellRawdLabel; }
    QLabel *shareTimeLabel() const { return m_shareTimeLabel; }
    QLabel *rightTimeLabel() const { return m_rightTimeLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_cellRawdLabel = nullptr;
    QLabel *m_shareTimeLabel = nullptr;
    QLabel *m_rightTimeLabel = nullptr;
};

#pragma once
// The order detail's receipt-extension record row: the row's title, its server-marked-up content
// (only simple font markup is kept, see QNMarkup::simpleRules; nothing external loads), an arrow,
// and a separator when the row asks for one. Its height follows the fitted text. GUI thread;
// owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QNLineView;
class QLabel;

class ECOrderDetailExtendTrackingCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kContentWidth = 25;
    static constexpr double kVerticalPadding = 12; // 9 above, 3 below

    explicit ECOrderDetailExtendTrackingCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *labTitle() const { return m_labTitle; }
    QLabel *labContent() const { return m_labContent; }
    QNLineView *viewLine() const { return m_viewLine; }
    QLabel *rightImageView() const { return m_rightImageView; }

    // The detail hands the row over as it does to its other row cells.
    void setBaseModel(const QNCommonCellModelPtr &row);
    void fill(const QNCommonCellModel &row);
    // The rich text's height at its width, plus the padding.
    double rowHeight() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_labTitle = nullptr;
    QLabel *m_labContent = nullptr;
    QNLineView *m_viewLine = nullptr;
    QLabel *m_rightImageView = nullptr;
};

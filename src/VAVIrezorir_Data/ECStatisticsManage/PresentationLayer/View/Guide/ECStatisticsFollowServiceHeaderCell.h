#pragma once
// The count row over the guide detail page's service targets: the customers the guide served.
// GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

class QLabel;

class ECStatisticsFollowServiceHeaderCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsFollowServiceHeaderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                                 QWidget *parent = nullptr);

    void setServiceClientNum(const QString &count);
    QLabel *countTabel() const { return m_count; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_caption = nullptr;
    QLabel *m_count = nullptr;
};

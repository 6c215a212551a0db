#pragma once
// One return visit in the revisit tab: the visit's time, the guide's name and the way of the
// visit, as plain text. 106 high. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECMyCustomerDetailRevisitRecordCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailRevisitRecordCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *revisitTimeLabel() const { return m_revisitTimeLabel; }
    QLabel *guideNameLabel() const { return m_guideNameLabel; }
    QLabel *modeLabel() const { return m_modeLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_revisitTimeTitle = nullptr;
    QLabel *m_guideNameTitle = nullptr;
    QLabel *m_modeTitle = nullptr;
    QLabel *m_revisitTimeLabel = nullptr;
    QLabel *m_guideNameLabel = nullptr;
    QLabel *m_modeLabel = nullptr;
};

#pragma once
// One row of an activity's rank list: place (a medal for places 1 to 3), name, the ranked
// figure and the reward on a white card. The signed-in guide's own row is framed in the theme
// colour and tagged. setRankType() comes before setCellModel(); a refilled row redraws every
// part, so the table may reuse it. GUI thread; owned by the table.

#include "ECactivityRankListModel.h"
#include "QNTableViewCell.h"

class QLabel;
class QWidget;

class ECGuiderRankCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECGuiderRankCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    qint64 rankType() const { return m_rankType; }
    void setRankType(qint64 rankType) { m_rankType = rankType; }
    const ECactivityRankInfoModel &cellModel() const { return m_cellModel; }
    void setCellModel(const ECactivityRankInfoModel &cellModel);

    // Whether the row is the signed-in user's, as drawn.
    bool isOwnRow() const { return m_ownRow; }
    QWidget *contentBgView() const { return m_contentBgView; }
    QLabel *iconImgV() const { return m_iconImgV; }
    QLabel *sortLabel() const { return m_sortLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *rewardLabel() const { return m_rewardLabel; }
    QLabel *tagIcon() const { return m_tagIcon; }
    // The medal picture's name for a place, empty for places without one.
    static QString medalFor(qint64 place);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    qint64 m_rankType = 0;
    ECactivityRankInfoModel m_cellModel;
    bool m_ownRow = false;
    QWidget *m_contentBgView = nullptr;
    QLabel *m_iconImgV = nullptr;
    QLabel *m_sortLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_rewardLabel = nullptr;
    QLabel *m_tagIcon = nullptr;
};

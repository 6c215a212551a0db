#pragma once
// One ranked guide of a group leaderboard: place (a medal for the first three), brand, name and
// phone, total (paid amount, or orders where there is none) and reward on a card; the signed-in
// guide's own row has its own card and text colour. GUI thread; owned by the table.

#include "ECGroupActivityRankItemModel.h"
#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECGroupRankCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupRankCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);

    const ECGroupActivityRankItemModel &cellModel() const { return m_cellModel; }
    void setCellModel(const ECGroupActivityRankItemModel &model);

    PZImageView *contentBgView() const { return m_contentBgView; }
    PZImageView *iconImgV() const { return m_iconImgV; }
    QLabel *sortLabel() const { return m_sortLabel; }
    QLabel *brandLabel() const { return m_brandLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *guidePhone() const { return m_guidePhone; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *rewardLabel() const { return m_rewardLabel; }
    // The pictures the card and the medal show now (the medal's is empty when hidden).
    QString cardPicture() const { return m_cardPicture; }
    QString medalPicture() const { return m_medalPicture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGroupActivityRankItemModel m_cellModel;
    PZImageView *m_contentBgView = nullptr;
    PZImageView *m_iconImgV = nullptr;
    QLabel *m_sortLabel = nullptr;
    QLabel *m_brandLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_guidePhone = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_rewardLabel = nullptr;
    QString m_cardPicture;
    QString m_medalPicture;
};

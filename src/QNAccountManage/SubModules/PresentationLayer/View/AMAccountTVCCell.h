#pragma once
// A row of the my page and of my account: a title with a text at the right, or (the avatar
// row) a title with a round picture at the right; an optional arrow and a top line. The card's
// rounded corners are asked for by the page per row. GUI thread; owned by its table.

#include "AMCardTVCell.h"
#include "UIView_PZ.h"

class PZImageView;
class PZLabel;

class AMAccountTVCCell : public AMCardTVCell
{
    Q_OBJECT
public:
    explicit AMAccountTVCCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    void updateTitle(const QString &title, const QString &subTitle, bool hiddenRightArrow);
    void updateTitleWithImage(const QString &title, const QString &rightImageUrl, bool hiddenRightArrow);
    PZLabel *titleLabel() const { return m_titleLabel; }
    PZLabel *subTitleLabel() const { return m_subTitleLabel; }
    PZImageView *rightImgView() const { return m_rightImgView; }
    PZImageView *rightArrowView() const { return m_rightArrowView; }
    QWidget *topLine() const { return m_topLine; }
    QString rightImageUrl() const { return m_rightImageUrl; }

protected:
    void layoutViews() override;

private:
    void finishImageRow(bool hiddenRightArrow);


    PZLabel *m_titleLabel = nullptr;
    PZLabel *m_subTitleLabel = nullptr;
    PZImageView *m_rightImgView = nullptr;
    PZImageView *m_rightArrowView = nullptr;
    QWidget *m_topLine = nullptr;
    QString m_rightImageUrl;
    quint64 m_avatarTicket = 0;
};

#pragma once
// A row of the privacy page: a title, an arrow at the right and a top line hidden on the
// first row; the card's rounded corners are asked for by the page. Also the base of the
// permission rows, which add their state at the right. GUI thread; owned by its table.

#include "AMCardTVCell.h"
#include "QNTableView.h"

class PZImageView;
class PZLabel;

class AMPrivacyAuthoritTVCell : public AMCardTVCell
{
    Q_OBJECT
public:
    explicit AMPrivacyAuthoritTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    void updateTitle(const QString &title, const QNIndexPath &indexPath);

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *iconArrow() const { return m_iconArrow; }
    QWidget *topLineView() const { return m_topLineView; }

protected:
    void layoutViews() override;

    PZLabel *m_titleLabel = nullptr;
    PZImageView *m_iconArrow = nullptr;
    QWidget *m_topLineView = nullptr;
};

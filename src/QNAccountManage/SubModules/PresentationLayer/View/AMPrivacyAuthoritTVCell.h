#pragma once
// A row of the privacy page: a title, an arrow at the right and a top line hidden on the
// first row; the card's rounded corners are asked for by the page. Also the base of the
// permission rows, which add their state at the right. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNTableView.h"

class PZImageView;
class PZLabel;

class AMPrivacyAuthoritTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMPrivacyAuthoritTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    void updateTitle(const QString &title, const QNIndexPath &indexPath);
    // Square corners again, then the given UIRectCorner bits rounded with the card radius.
    void setRoundedCorners(unsigned corners);
    unsigned roundedCorners() const { return m_corners; }

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *iconArrow() const { return m_iconArrow; }
    QWidget *topLineView() const { return m_topLineView; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void layoutViews();

    PZLabel *m_titleLabel = nullptr;
    PZImageView *m_iconArrow = nullptr;
    QWidget *m_topLineView = nullptr;

private:
    unsigned m_corners = 0;
};

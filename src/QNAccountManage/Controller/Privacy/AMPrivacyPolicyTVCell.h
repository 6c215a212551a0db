#pragma once
// One row of the privacy rules version list: the text, an arrow, and a divider line at the top
// (hidden on the first row). The corner rounding is the list's choice per row. GUI thread;
// owned by its table.

#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "UIView_PZ.h"

class PZImageView;
class PZLabel;

class AMPrivacyPolicyTVCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AMPrivacyPolicyTVCell"); }

    explicit AMPrivacyPolicyTVCell(QWidget *parent = nullptr);

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *iconArrow() const { return m_iconArrow; }
    QWidget *topLineView() const { return m_topLineView; }

    void updateTitle(const QString &title, const QNIndexPath &indexPath);
    // Rounds `corners` by `radius` (0: square).
    void setCorners(double radius, UIRectCorner corners);
    double cornerRadius() const { return m_radius; }
    UIRectCorner corners() const { return m_corners; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutParts();

    PZLabel *m_titleLabel = nullptr;
    PZImageView *m_iconArrow = nullptr;
    QWidget *m_topLineView = nullptr;
    double m_radius = 0;
    UIRectCorner m_corners = UIRectCorner::allCorners;
};

#pragma once
// A label that draws its plain text inside its bounds shrunk by `edgeInsets` (8 points left and
// right by default) and whose fitted size includes those insets, so a fitted label leaves the
// padding around its text. GUI thread; owned by its parent.

#include <QLabel>

class ECCouponsManageLabel : public QLabel
{
    Q_OBJECT
public:
    struct EdgeInsets
    {
        double top = 0;
        double left = 8;
        double bottom = 0;
        double right = 8;
    };

    explicit ECCouponsManageLabel(QWidget *parent = nullptr);

    EdgeInsets edgeInsets() const { return m_edgeInsets; }
    void setEdgeInsets(const EdgeInsets &insets);
    // The rectangle the text is drawn in.
    QRect textRect() const;

private:
    EdgeInsets m_edgeInsets;
};

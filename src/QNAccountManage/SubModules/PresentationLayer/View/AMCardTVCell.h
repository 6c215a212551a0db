#pragma once
// A row of the account centre's white cards: the page asks per row which corners of the card it
// rounds; the row paints white on the page's grey and lays its views out at every resize.
// GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class AMCardTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMCardTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                          QWidget *parent = nullptr);

    // Square corners again, then the given UIRectCorner bits rounded with the card radius.
    void setRoundedCorners(unsigned corners);
    unsigned roundedCorners() const { return m_corners; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void layoutViews() = 0;

private:
    unsigned m_corners = 0;
};

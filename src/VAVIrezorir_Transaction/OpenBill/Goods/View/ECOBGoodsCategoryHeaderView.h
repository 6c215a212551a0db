#pragma once
// The header of one group on the goods group page: the group's name as a pill (chosen look only
// while the whole group is the choice), bottom-aligned, and a separator line above every group
// but the first. Only a touch inside the pill reports. GUI thread; owned by the page.

#include <QWidget>

#include <functional>

class ECOBGoodsCategoryCell;

class ECOBGoodsCategoryHeaderView : public QWidget
{
    Q_OBJECT
public:
    ECOBGoodsCategoryHeaderView(const QSize &pillSize, double inset, QWidget *parent = nullptr);

    ECOBGoodsCategoryCell *itemView() const { return m_itemView; }
    QWidget *separatedLine() const { return m_separatedLine; }
    void setTitle(const QString &title);
    void setIsSelected(bool selected);
    void setIsShowSeparatedLine(bool shown);

    std::function<void()> didSelectHeaderBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ECOBGoodsCategoryCell *m_itemView = nullptr;
    QWidget *m_separatedLine = nullptr;
    QSize m_pillSize;
    double m_inset = 12.5;
};

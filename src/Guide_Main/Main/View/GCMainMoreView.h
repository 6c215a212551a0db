#pragma once
// The narrow "更多" tile at the end of a card's horizontal strip: the two characters stacked,
// with an arrow before them. Its owner sizes it and adds the tap. GUI thread.

#include <QWidget>

class QLabel;

class GCMainMoreView : public QWidget
{
    Q_OBJECT
public:
    explicit GCMainMoreView(QWidget *parent = nullptr);

    QWidget *bgView();
    QLabel *titleLabel();
    QLabel *iconImg();

signals:
    // A press and release inside the tile.
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutTile();

    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconImg = nullptr;
    bool m_pressed = false;
};

#pragma once
// One chip of the ended tab's chip bar: its name in a rounded pill, tinted in the main colour
// while chosen, white with grey text otherwise. A tap reports through the bar. GUI thread; owned
// by its chip bar.

#include "ECGuideTaskPageModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECGuideTaskListTabItemCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideTaskListTabItemCell(QWidget *parent = nullptr);

    void setUpModel(const ECGuideTaskPageTabModel &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    bool isChosen() const { return m_chosen; }
    QColor borderColour() const { return m_border; }
    QColor backgroundColour() const { return m_background; }
    QColor textColour() const { return m_text; }
    // The pill's width for its title.
    int preferredWidth() const;

    std::function<void()> tapped;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    bool m_chosen = false;
    QColor m_border;
    QColor m_background;
    QColor m_text;
};

#pragma once
// One choice of the one-choice filter grid: the title in a pill, white with the main colour
// when marked, grey otherwise. GUI thread; owned by the grid.

#include "ECFiliterModel.h"

#include <QWidget>

class QLabel;

class ECFiliterCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECFiliterCollectionViewCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    bool isSelected() const { return m_isSelected; }
    // An unchanged value changes nothing.
    void setIsSelected(bool isSelected);
    void fillData(const ECFiliterModel &model);

    // The pill's current colours.
    QColor pillBackground() const { return m_background; }
    QColor pillBorder() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLook(bool marked);

    QLabel *m_titleLabel = nullptr;
    bool m_isSelected = false;
    QColor m_background;
    QColor m_border;
};

#pragma once
// The action panel revealed behind a swiped table row: up to three titled buttons in the
// items' colours, placed for a row of the height given when it is made (see
// PZSliderActionMetrics); items past the third get no button but still count in the panel's
// width. A tap reports the button and its place. Fixed once made; clear background.
// GUI thread; owns its buttons.

#include "PZTVCellSliderActionItem.h"

#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>

class PZButton;

class PZTVCellSliderActionView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(PZButton *button, int index)>;

    // An empty panel.
    explicit PZTVCellSliderActionView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    PZTVCellSliderActionView(double height, const QList<PZTVCellSliderActionItem> &actions, ActionBlock actionBlock,
                             QWidget *parent = nullptr);

    QList<PZButton *> buttons() const { return m_buttons; }

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);

private:
    QList<PZButton *> m_buttons;
    QRectF m_frame;
};

#pragma once
// Swipe actions for table rows: a left swipe on a row's content slides it left by the width of
// a three-button action panel and slides the panel in behind it; a right swipe (or equipping
// the row) slides both back, the panel parking just past the screen's right edge. Each slide
// takes 0.5 s; the open flag changes when it ends. Rows open and close independently, and the
// panel stays with the cell for its whole life (also when the table reuses it).
//
// Works on any cell widget: the content view is the one bound with setContentView, else the
// cell's direct child named "contentView". While a row is open its content view sits off its
// usual place, so the cell's own layout must leave the content view's geometry alone (see
// QNTableViewCell). Per-cell state lives in a child object of the cell. GUI thread.

#include "PZTVCellSliderActionItem.h"

#include <QList>
#include <QRectF>

#include <functional>

class PZButton;
class PZTVCellSliderActionView;
class QAbstractAnimation;
class QWidget;

class UITableViewCell_Slider
{
public:
    using ActionBlock = std::function<void(PZButton *button, int index)>;

    static constexpr int kAnimationDuration = 500; // ms

    static void setContentView(QWidget *cell, QWidget *contentView);
    static QWidget *contentView(QWidget *cell);

    // Replaces the stored reference only: the panel is neither added nor removed.
    static PZTVCellSliderActionView *sliderActionView(QWidget *cell);
    static void setSliderActionView(QWidget *cell, PZTVCellSliderActionView *view);
    static bool sliderActionViewShowIng(QWidget *cell);
    static void setSliderActionViewShowIng(QWidget *cell, bool showing);

    // Equips a cell once (later calls keep the first panel and callback) and closes it.
    static void addSliderActionView(QWidget *cell, const QList<PZTVCellSliderActionItem> &actionItems,
                                    ActionBlock actionBlock);
    // No selection look, "FAFAFA" background and a left/right swipe pair on the content view;
    // every call adds another pair.
    static void addSwipeGesture(QWidget *cell);
    static void showSliderActionView(QWidget *cell);
    static void hiddenSliderActionView(QWidget *cell);

    // Where the content view was last put (unrounded).
    static QRectF contentViewFrame(QWidget *cell);
    // The slide in progress, if any (lets a test run it to its end).
    static QAbstractAnimation *runningAnimation(QWidget *cell);
};

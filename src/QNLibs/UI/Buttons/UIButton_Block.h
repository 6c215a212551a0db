#pragma once
// Additions every page uses on buttons: an action without a separate target, a background
// colour per state, a busy state with a spinner, a touch area larger (or smaller) than the
// button, and one attached value. All state lives on the button (child objects and dynamic
// properties) and dies with it. GUI thread only.

#include "QNButton.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QVariant>
#include <functional>

class QAbstractButton;
class QNActivityIndicatorView;

// Holds a button's action; the button owns it and runs invoke() on every click.
class WBUIButtonBlockTarget : public QObject
{
    Q_OBJECT
public:
    using Block = std::function<void(QAbstractButton *sender)>;
    explicit WBUIButtonBlockTarget(Block block, QObject *parent = nullptr);
    Block block() const { return m_block; }
    void setBlock(Block block) { m_block = std::move(block); }
    void invoke(QAbstractButton *sender);

private:
    Block m_block;
};

class UIButton_Block
{
public:
    using ActionBlock = WBUIButtonBlockTarget::Block;

    // Only the latest action runs on a click.
    static void setActionBlock(QAbstractButton *button, ActionBlock action);
    static ActionBlock actionBlock(const QAbstractButton *button);

    static void setBackgroundColor(QNButton *button, const QColor &color, QNControlState state);
    // A 1-by-1 image of the colour; the button stretches it.
    static QImage imageWithColor(const QColor &color);
    // A `side`-point square of the colour with rounded corners, drawn at twice the resolution so
    // it stays sharp: a round button's ground.
    static QImage roundedImageWithColor(const QColor &color, int side, double radius);

    // Busy: disabled, with a centred spinner running above the title.
    static void setWorking(QAbstractButton *button, bool working);
    static bool isWorking(const QAbstractButton *button);
    static QNActivityIndicatorView *activityIndicator(const QAbstractButton *button);
    static void setActivityIndicator(QAbstractButton *button, QNActivityIndicatorView *indicator);

    // Margins are kept as single-precision numbers, as set.
    static void setEnlargeEdgeWithTop(QAbstractButton *button, double top, double right, double bottom, double left);
    // The bounds grown by the margins; the bounds alone while no margins are set.
    static QRectF enlargedRect(const QAbstractButton *button);
    // The touch decision for a point in the button's coordinates: the button, nullptr, or the
    // standard answer (the child under the point, else the button) while the area is the bounds.
    static QWidget *hitTest(QAbstractButton *button, const QPointF &point);

    static void setAssociatedObject(QAbstractButton *button, const QVariant &object);
    static QVariant associatedObject(const QAbstractButton *button);
};

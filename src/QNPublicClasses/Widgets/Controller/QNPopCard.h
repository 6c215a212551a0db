#pragma once

// The parts every pop card of the shell shares: the dimming layer over the window, the white
// rounded card, its bold title and the "取消" / confirm button row (tags 0 and 1). The cards
// themselves (a list, a reason) differ in their middle part, entrance and dismissal. GUI thread.

#include <QPalette>
#include <QString>

#include <functional>
#include <utility>

class QAbstractButton;
class QBoxLayout;
class QColor;
class QLabel;
class QNButton;
class QWidget;

namespace QNPopCard {

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// The layer that dims the window behind the card.
QWidget *dimLayer(QWidget *parent, const QString &objectName);

// The white card with rounded corners; its style is keyed by its object name.
QWidget *card(QWidget *dimLayer, const QString &objectName);

// The card's title: bold, 17 px, centred, in the card title colour.
QLabel *titleLabel(QWidget *card, const QString &objectName, bool wordWrap);

// The button row: "取消" (tag 0) then the confirm button (tag 1), each half the row and `height`
// high; a tap calls `onTap` with the tapped button. The row is added to `layout`.
std::pair<QNButton *, QNButton *> buttonRow(QWidget *card, QBoxLayout *layout, const QString &cancelName,
                                            const QString &confirmName, int height, int sideMargins, int bottomMargin,
                                            const std::function<void(QAbstractButton *)> &onTap);

} // namespace QNPopCard

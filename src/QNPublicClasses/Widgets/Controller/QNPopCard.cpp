/*
 * Builds the parts that the pop cards put together: a dimming layer, a card on it, a title and a
 * row of two buttons. Each function makes its widget as a child of the one it is given, so Qt's
 * parent chain owns it all and the callers keep plain pointers. The functions hold no state; a
 * caller makes the layer first, then the card, then what goes on it.
 */
#include "QNPopCard.h"

#include "QNBarsStyle.h"
#include "QNButton.h"

#include <QBoxLayout>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace QNPopCard {

// Changes one role in a copy of the palette and sets it back, so the widget's other roles stay as
// they were.
void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(role, color);
    widget->setPalette(pal);
}

QWidget *dimLayer(QWidget *parent, const QString &objectName)
{
    auto *layer = new QWidget(parent);
    layer->setObjectName(objectName);
    // Without this the Window colour of a child widget is not painted and nothing would be dimmed.
    layer->setAutoFillBackground(true);
    QColor dim(Qt::black);
    dim.setAlphaF(QNBarsStyle::kDimAlpha);
    setColor(layer, QPalette::Window, dim);
    return layer;
}

QWidget *card(QWidget *dimLayer, const QString &objectName)
{
    auto *view = new QWidget(dimLayer);
    view->setObjectName(objectName);
    view->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one object, so the white fill and the rounding do not spread to the
    // labels and buttons on the card.
    view->setStyleSheet(QStringLiteral("#%1 { background-color: white; border-radius: 8px; }").arg(objectName));
    return view;
}

QLabel *titleLabel(QWidget *card, const QString &objectName, bool wordWrap)
{
    auto *label = new QLabel(card);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wordWrap);
    QFont font = label->font();
    font.setPixelSize(17);
    font.setBold(true);
    label->setFont(font);
    setColor(label, QPalette::WindowText, QNBarsStyle::hex(QNBarsStyle::kCardTitleHex));
    return label;
}

std::pair<QNButton *, QNButton *> buttonRow(QWidget *card, QBoxLayout *layout, const QString &cancelName,
                                            const QString &confirmName, int height, int sideMargins, int bottomMargin,
                                            const std::function<void(QAbstractButton *)> &onTap)
{
    auto *buttons = new QWidget(card);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(sideMargins, 0, sideMargins, bottomMargin);
    row->setSpacing(QNBarsStyle::kCardSideMargin);
    auto *cancel = new QNButton(buttons);
    cancel->setObjectName(cancelName);
    // Both controllers read this property back in tapEvent() to tell the buttons apart.
    cancel->setProperty("tag", 0);
    cancel->setTitle(QStringLiteral("取消"));
    cancel->setTitleColor(QNBarsStyle::theme(QNBarsStyle::kRowTextColorId));
    auto *confirm = new QNButton(buttons);
    confirm->setObjectName(confirmName);
    // The confirm title is not set here; the caller sets it on the returned button.
    confirm->setProperty("tag", 1);
    confirm->setTitleColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
    for (QNButton *button : {cancel, confirm}) {
        button->setFixedHeight(height);
        QFont font = button->titleFont();
        font.setPixelSize(16);
        button->setTitleFont(font);
        // The lambda holds its own copy of onTap, since the reference parameter is gone by the
        // time of a tap. With the button as context, the connection ends with it.
        QObject::connect(button, &QAbstractButton::clicked, button, [onTap, button] { onTap(button); });
        row->addWidget(button, 1);
    }
    layout->addWidget(buttons);
    return {cancel, confirm};
}

} // namespace QNPopCard

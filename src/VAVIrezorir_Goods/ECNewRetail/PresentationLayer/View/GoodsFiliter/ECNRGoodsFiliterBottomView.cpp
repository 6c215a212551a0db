/*
 * Lays out two equal buttons and reports taps through one callback, telling them apart by a tag
 * property set when each is built.
 */
#include "ECNRGoodsFiliterBottomView.h"

#include "ECNRGoodsFiliterStyle.h"

#include <QPushButton>

namespace NRGFS = ECNRGoodsFiliterStyle;

namespace {
QPushButton *nrFiliterBarButton(const QString &title, int tag, const QColor &background, const QColor &text,
                                QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(NRGFS::systemFont(16));
    button->setProperty("tag", tag);
    // The radius of 20 is half the 40-point height set in resizeEvent, which gives round ends;
    // change them together.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 20px; }")
                              .arg(background.name(), text.name()));
    return button;
}
} // namespace

ECNRGoodsFiliterBottomView::ECNRGoodsFiliterBottomView(QWidget *parent) : QWidget(parent)
{
    NRGFS::setBackground(this, NRGFS::white());
    m_resetButton = nrFiliterBarButton(QStringLiteral("重置"), ResetTag, NRGFS::theme(NRGFS::kAssistSexId),
                                       NRGFS::theme(NRGFS::kMainThreeId), this);
    m_confirmButton = nrFiliterBarButton(QStringLiteral("确定"), ConfirmTag, NRGFS::theme(NRGFS::kMainOneId),
                                         NRGFS::white(), this);
    for (QPushButton *button : {m_resetButton, m_confirmButton}) {
        connect(button, &QPushButton::clicked, this, [this, button] {
            // The block is looked up at each tap, so it may be set or replaced after construction,
            // and a tap without one does nothing.
            if (bottomViewBlock)
                bottomViewBlock(button->property("tag").toInt());
        });
    }
}

void ECNRGoodsFiliterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Two buttons in the bar's top 60 points; a bar with a home indicator keeps the rest clear.
    const int gap = 15;
    // Three gaps of 15 frame the buttons: a width of 375 gives (375 - 45) / 2 = 165 each, at x 15
    // and 195. An odd remainder leaves one spare point on the right.
    const int w = (width() - 3 * gap) / 2;
    m_resetButton->setGeometry(gap, 10, w, 40);
    m_confirmButton->setGeometry(2 * gap + w, 10, w, 40);
}

#include "moc_ECNRGoodsFiliterBottomView.cpp"

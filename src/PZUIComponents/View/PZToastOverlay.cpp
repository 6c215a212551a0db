/*
 * Shows a short message in a box over the key window and removes it when its time is up. makeToast
 * queues the work, builds the overlay as a child of the window and starts a timer tied to that
 * overlay. The constructor does the layout once, from the text outwards. The query functions keep
 * no list of their own: they search the window's direct children, so the widget tree is the only
 * record of live toasts.
 */
#include "PZToastOverlay.h"

#include "PZHudLayout.h"
#include "PZToastPresenter.h"
#include "QNCommonTool.h"
#include "QNDispatch.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace {
// The label keeps its plain text for readers; it draws the text with the toast's 6-point line
// spacing, which a plain label cannot.
class ToastLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own drawing completely, so the look of the text is decided by
    // drawToastText. The painter starts with the label's font; the colour is taken from the
    // palette set in the overlay's constructor.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        PZHudLayout::drawToastText(painter, text(), QRectF(rect()));
    }
};
} // namespace

PZToastOverlay::PZToastOverlay(QWidget *window, const QString &message)
    : QWidget(window)
{
    setObjectName(QStringLiteral("PZToastOverlay"));
    // A toast is read, not touched: it covers the whole screen for its layout only, and must not
    // eat the tap the merchant makes on the list beneath it (it would be lost without a sign).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(PZHudLayout::toastOverlayFrame().toRect());

    // The order matters: the text size gives the label frame, and the label frame gives the box
    // frame. Measuring and drawing both belong to PZHudLayout and must agree, or the text will not
    // fit its box.
    const QSizeF textSize = PZHudLayout::measureToastText(message);
    m_labelFrame = PZHudLayout::toastLabelFrame(textSize);
    m_boxFrame = PZHudLayout::toastBoxFrame(m_labelFrame);

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("PZToastBox"));
    m_box->setGeometry(m_boxFrame.toRect());
    UIView_PZ::setBackgroundColor(m_box, QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kToastBezelColor, 0.8)));
    UIView_PZ::setCornerRadius(m_box, 4, UIRectCorner::allCorners);

    m_label = new ToastLabel(m_box);
    // Plain text keeps a message that contains markup from being read as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setObjectName(QStringLiteral("PZToastLabel"));
    m_label->setGeometry(m_labelFrame.toRect());
    m_label->setFont(UIFont_PZ::barndFont(PZHudLayout::kToastFontSize));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(message);
}

QString PZToastOverlay::message() const { return m_label->text(); }

void PZToastOverlay::makeToast(const QString &message, int seconds)
{
    QNDispatch::async(nullptr, [message, seconds] {
        // The window is looked up when the queued block runs, not when makeToast is called, so the
        // toast lands on the window that is key by then.
        QWidget *window = QNCommonTool::keyWindow();
        if (!window)
            return;
        auto *overlay = new PZToastOverlay(window, message);
        overlay->show();
        overlay->raise();
        QPointer<PZToastOverlay> guard(overlay);
        // The overlay is the timer's context, so a toast deleted early takes its callback with it.
        // 2 seconds give 2000 ms; a negative time counts as 0.
        QTimer::singleShot(qMax(0, seconds) * 1000, overlay, [guard] {
            if (guard) {
                // Hiding comes first because deleteLater waits for the event loop, and overlaysOn
                // skips hidden overlays in the meantime.
                guard->hide();
                guard->deleteLater();
            }
        });
    });
}

void PZToastOverlay::install()
{
    PZToastPresenter::setPresenter([](const QString &message, int seconds) { makeToast(message, seconds); });
}

bool PZToastOverlay::isShowing(QWidget *window, const QString &message)
{
    const QList<PZToastOverlay *> overlays = overlaysOn(window);
    return std::any_of(overlays.cbegin(), overlays.cend(), [&message](const PZToastOverlay *overlay) {
        // Null and empty differ here: a null text matches overlays with some text, while an empty,
        // non-null one matches overlays without text.
        return message.isNull() ? !overlay->message().isEmpty() : overlay->message() == message;
    });
}

void PZToastOverlay::removeAll(QWidget *window)
{
    // Hidden overlays are not in this list; their deletion is already queued by makeToast.
    qDeleteAll(overlaysOn(window));
}

QList<PZToastOverlay *> PZToastOverlay::overlaysOn(QWidget *window)
{
    QList<PZToastOverlay *> result;
    if (!window)
        return result;
    for (PZToastOverlay *overlay : window->findChildren<PZToastOverlay *>(Qt::FindDirectChildrenOnly)) {
        if (!overlay->isHidden())
            result << overlay;
    }
    return result;
}

#include "moc_PZToastOverlay.cpp"

/*
 * Shows one toast at a time for the whole program, whichever page asks. Both entry points queue a
 * call to present(), which checks the shared pointer from shown(), builds the label and starts its
 * timer. That pointer empties itself when the toast is destroyed, which opens the way for the next
 * one.
 */
#include "PZToastView.h"

#include "PZToastPresenter.h"
#include "QNDispatch.h"

#include <QTimer>

namespace {
QPointer<PZToastView> &shown()
{
    static QPointer<PZToastView> toast;
    return toast;
}

void present(QWidget *host, const QString &message, int seconds)
{
    // A toast that is hidden but not yet deleted still blocks a new one.
    if (!host || message.isEmpty() || shown())
        return;
    auto *toast = new PZToastView(host, message);
    shown() = toast;
    toast->show();
    toast->raise();
    // Whole seconds, as callers pass them; at least one so the text can be read.
    QTimer::singleShot(qMax(1, seconds) * 1000, toast, [toast] {
        toast->hide();
        toast->deleteLater();
    });
}
} // namespace

void PZToastView::install(QWidget *window)
{
    QPointer<QWidget> host(window);
    PZToastPresenter::setPresenter([host](const QString &message, int seconds) {
        QNDispatch::async(host, [host, message, seconds] { present(host, message, seconds); });
    });
}

void PZToastView::makeToastWithMessage(QWidget *viewController, const QString &message, int seconds)
{
    if (!viewController)
        return;
    // The page may be deleted before the queued call runs; the guarded pointer is then null and
    // present() returns.
    QPointer<QWidget> host(viewController);
    QNDispatch::async(viewController, [host, message, seconds] { present(host, message, seconds); });
}

bool PZToastView::isShowing()
{
    PZToastView *toast = shown();
    return toast && !toast->isHidden();
}

PZToastView *PZToastView::current() { return isShowing() ? shown().data() : nullptr; }

PZToastView::PZToastView(QWidget *parent, const QString &message)
    : QLabel(message, parent)
{
    setObjectName(QStringLiteral("PZToastView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(33,33,33,0.8); border-radius: 4px;"
                                 " padding: 10px 14px; font-size: 14px; }"));
    // A parent 400 wide allows 320; one 150 wide gives 70 and so 120. The limit must precede
    // adjustSize, and the size must precede the centring.
    const int maxWidth = qMax(120, parent->width() - 80);
    setMaximumWidth(maxWidth);
    adjustSize();
    move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
}

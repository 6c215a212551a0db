#include "PZToastView.h"

#include "PZToastPresenter.h"

#include <QTimer>

namespace {
QPointer<PZToastView> &current()
{
    static QPointer<PZToastView> toast;
    return toast;
}
} // namespace

void PZToastView::install(QWidget *window)
{
    QPointer<QWidget> host(window);
    PZToastPresenter::setPresenter([host](const QString &message, int seconds) {
        if (!host || current())
            return;
        auto *toast = new PZToastView(host, message);
        current() = toast;
        toast->show();
        toast->raise();
        QTimer::singleShot(qMax(1, seconds) * 1000, toast, [toast] { toast->deleteLater(); });
    });
}

bool PZToastView::isShowing() { return !current().isNull(); }

PZToastView::PZToastView(QWidget *parent, const QString &message)
    : QLabel(message, parent)
{
    setObjectName(QStringLiteral("PZToastView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(0,0,0,0.75); border-radius: 6px;"
                                 " padding: 10px 14px; font-size: 14px; }"));
    const int maxWidth = qMax(120, parent->width() - 80);
    setMaximumWidth(maxWidth);
    adjustSize();
    move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
}

#include "PZBILoading.h"

#include "PZViewAnimation.h"
#include "QNActivityIndicatorView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPointer>

namespace {
QPointer<QWidget> &current()
{
    static QPointer<QWidget> indicator;
    return indicator;
}
} // namespace

void PZBILoading::showLoading()
{
    hideLoading();
    QWidget *window = QApplication::activeWindow();
    if (!window) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows) {
            if (candidate->isVisible()) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return;
    auto *bezel = new QWidget(window);
    bezel->setObjectName(QStringLiteral("qn_biLoading"));
    bezel->setAttribute(Qt::WA_StyledBackground, true);
    bezel->setStyleSheet(QStringLiteral("#qn_biLoading { background-color: rgba(0,0,0,230); border-radius: 8px; }"));
    bezel->resize(80, 80);
    // An indeterminate spinner, turning, in white on the bezel.
    auto *spinner = new QNActivityIndicatorView(bezel);
    spinner->setColor(Qt::white);
    spinner->setHidesWhenStopped(false);
    spinner->startAnimating();
    bezel->move((window->width() - bezel->width()) / 2, (window->height() - bezel->height()) / 2);
    bezel->show();
    bezel->raise();
    // Shown with a fade.
    auto *fade = new QGraphicsOpacityEffect(bezel);
    fade->setOpacity(0);
    bezel->setGraphicsEffect(fade);
    QPointer<QWidget> shown(bezel);
    PZViewAnimation::animate(
        bezel, kShowSeconds, [fade](double t) { fade->setOpacity(t); },
        [shown] {
            if (shown)
                shown->setGraphicsEffect(nullptr);
        });
    current() = bezel;
}

void PZBILoading::hideLoading()
{
    if (QWidget *indicator = current()) {
        indicator->hide();
        indicator->deleteLater();
    }
    current() = nullptr;
}

bool PZBILoading::isShowing()
{
    return current() && current()->isVisible();
}

QWidget *PZBILoading::indicator()
{
    return current();
}

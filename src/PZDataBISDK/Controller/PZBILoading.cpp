#include "PZBILoading.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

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
    bezel->setStyleSheet(QStringLiteral("#qn_biLoading { background-color: rgba(0,0,0,230); border-radius: 8px; }"
                                        "QLabel { color: white; }"));
    auto *layout = new QVBoxLayout(bezel);
    layout->addWidget(new QLabel(QStringLiteral("⟳"), bezel), 0, Qt::AlignCenter);
    bezel->resize(80, 80);
    bezel->move((window->width() - bezel->width()) / 2, (window->height() - bezel->height()) / 2);
    bezel->show();
    bezel->raise();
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

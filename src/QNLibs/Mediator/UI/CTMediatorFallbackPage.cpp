/*
 * Shows a message on a blank page and gives CTMediator a factory that makes a new parentless page
 * on each call.
 */
#include "CTMediatorFallbackPage.h"

#include "CTMediator.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

CTMediatorFallbackPage::CTMediatorFallbackPage(const QString &message, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CTMediatorFallbackPage"));
    setProperty("message", message);
    // A plain child widget does not paint its own background, so without this the white set below
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_label = new QLabel(message, this);
    // Keeps a message that contains markup from being rendered as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The label covers the page whatever size the page is given later (a stack, a window).
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void CTMediatorFallbackPage::install()
{
    CTMediator::setFallbackFactory([](const QString &message) -> QObject * {
        return new CTMediatorFallbackPage(message);
    });
}

#include "moc_CTMediatorFallbackPage.cpp"

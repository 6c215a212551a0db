/*
 * Lays out a back button and a centred title in the lowest part of the bar and passes taps on to
 * the owner. A click goes through backAction, which does nothing while backCallback is unset.
 */
#include "ECStaticFiltrateTypeBackNaviView.h"

#include "ECStatisticsFiltrateStyle.h"

#include <QLabel>
#include <QPushButton>

ECStaticFiltrateTypeBackNaviView::ECStaticFiltrateTypeBackNaviView(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECStatisticsFiltrateStyle;
    setObjectName(QStringLiteral("ECStaticFiltrateTypeBackNaviView"));
    S::setBackground(this, S::white());
    setAutoFillBackground(true);
    m_backButton = new QPushButton(QStringLiteral("‹"), this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setFlat(true);
    // Tapping back leaves the keyboard focus where it was.
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->setFont(S::systemFont(S::kBackTitleFontSize * 1.5));
    connect(m_backButton, &QPushButton::clicked, this, [this] { backAction(); });
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::systemFont(S::kBackTitleFontSize, true));
    S::setTextColor(m_titleLabel, S::titleText());
}

void ECStaticFiltrateTypeBackNaviView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ECStaticFiltrateTypeBackNaviView::backAction()
{
    if (backCallback) {
        // The callback may replace backCallback or delete this bar while it runs; the local copy
        // keeps the function object alive until it returns. Nothing after the call touches the
        // bar.
        const auto callback = backCallback;
        callback();
    }
}

void ECStaticFiltrateTypeBackNaviView::resizeEvent(QResizeEvent *event)
{
    namespace S = ECStatisticsFiltrateStyle;
    QWidget::resizeEvent(event);
    // The bar's content sits in its lowest 44 points, under the status bar.
    const int top = qMax(0, height() - int(S::kBackBarHeight));
    // A bar 88 high puts the content at 44, one 64 high at 20; below 44 the top stays at 0.
    m_backButton->setGeometry(0, top, S::kBackButtonWidth, int(S::kBackBarHeight));
    // The button's width is left free on both sides, so the title is centred in the whole bar, not
    // just in the space beside the button.
    m_titleLabel->setGeometry(S::kBackButtonWidth, top, width() - 2 * S::kBackButtonWidth, int(S::kBackBarHeight));
}

#include "moc_ECStaticFiltrateTypeBackNaviView.cpp"

/*
 * Builds a white bar with a single button and places that button again on each resize. A click
 * goes through actions(), which reads the tag stored on the button as a dynamic property and
 * passes it to bottomOpViewActionBlock. While no block is set, a click has no effect.
 */
#include "ECStatisticsFiltrateTypeBottomOpView.h"

#include "ECStatisticsFiltrateStyle.h"

#include <QPushButton>
#include <QVariant>

namespace {
const char *const kFiltrateBottomTagProperty = "tag";
} // namespace

ECStatisticsFiltrateTypeBottomOpView::ECStatisticsFiltrateTypeBottomOpView(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECStatisticsFiltrateStyle;
    setObjectName(QStringLiteral("ECStatisticsFiltrateTypeBottomOpView"));
    S::setBackground(this, S::white());
    setAutoFillBackground(true);
    m_confirmButton = new QPushButton(QStringLiteral("确定"), this);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setProperty(kFiltrateBottomTagProperty, S::kBottomConfirmTag);
    m_confirmButton->setFont(S::systemFont(S::kBottomButtonFontSize));
    m_confirmButton->setFocusPolicy(Qt::NoFocus);
    // A radius of half the button's height rounds both ends completely.
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: %1px; "
                                                  "background-color: %2; color: %3; }")
                                       .arg(S::kBottomButtonHeight / 2)
                                       .arg(S::theme(S::kChosenId).name(), S::white().name()));
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { actions(m_confirmButton); });
}

void ECStatisticsFiltrateTypeBottomOpView::actions(QPushButton *sender)
{
    if (!sender || !bottomOpViewActionBlock)
        return;
    // The local copy keeps the callable alive while it runs, even if the block replaces the member
    // or destroys this view.
    const auto block = bottomOpViewActionBlock;
    block(sender->property(kFiltrateBottomTagProperty).toLongLong());
}

void ECStatisticsFiltrateTypeBottomOpView::resizeEvent(QResizeEvent *event)
{
    namespace S = ECStatisticsFiltrateStyle;
    QWidget::resizeEvent(event);
    // The inset comes off both sides, so the button stretches with the bar while its height stays
    // fixed.
    m_confirmButton->setGeometry(S::kBottomButtonInset, S::kBottomButtonTop, width() - 2 * S::kBottomButtonInset,
                                 S::kBottomButtonHeight);
}

#include "moc_ECStatisticsFiltrateTypeBottomOpView.cpp"

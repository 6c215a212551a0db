/*
 * Rebuilds a row of buttons from a list of titles and tracks the chosen one in each button's
 * "selected" property, which the style sheet reads for its colour. Taps and the initial choice go
 * through selectButton, which updates the properties, slides the line and then calls the page.
 * There is no layout on resize, so the view needs its final size before the titles are set.
 */
#include "ECMultipleTitleView.h"

#include "ECControlsStyle.h"
#include "PZAnimationClock.h"

#include <QFontMetricsF>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>

ECMultipleTitleView::ECMultipleTitleView(QWidget *parent) : QWidget(parent) {}

void ECMultipleTitleView::setTitlesArray(const QStringList &titles)
{
    m_titles = titles;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    delete m_indicator;
    m_indicator = nullptr;
    if (titles.isEmpty())
        return;
    const double w = double(width()) / titles.size();
    const QColor normal = ECControlsStyle::theme(ECControlsStyle::kMainFourId);
    const QColor chosen = ECControlsStyle::theme(ECControlsStyle::kMainOneId);
    for (int i = 0; i < titles.size(); ++i) {
        // A button reads "&" as a shortcut mark; the title is shown as written.
        auto *button = new QPushButton(QString(titles.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        button->setCheckable(false);
        button->setProperty("tag", 100 + i);
        button->setFont(ECControlsStyle::systemFont(17, true));
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }"
                                             "QPushButton:pressed, QPushButton[selected=\"true\"] { color: %2; }")
                                  .arg(normal.name(QColor::HexArgb), chosen.name(QColor::HexArgb)));
        // toAlignedRect rounds outwards to whole pixels: four titles in 375 px give w 93.75, and
        // the second button covers 93 to 188. The exact values are kept as properties so the line
        // is centred without that rounding.
        button->setGeometry(QRectF(i * w, 0, w, height()).toAlignedRect());
        button->setProperty("frameX", i * w);
        button->setProperty("frameWidth", w);
        connect(button, &QPushButton::clicked, this, [this, button] { selectButton(button); });
        button->show();
        m_buttons.append(button);
    }
    m_indicator = new QWidget(this);
    m_indicator->setAutoFillBackground(true);
    QPalette p = m_indicator->palette();
    p.setColor(QPalette::Window, chosen);
    m_indicator->setPalette(p);
    m_indicator->setGeometry(0, height() - 3, 0, 3);
    m_indicator->show();
    // Needs the indicator to exist already. It also reports index 0 to didSwitchTitleBlock if that
    // is set by now.
    selectButton(m_buttons.first());
}

void ECMultipleTitleView::selectButton(QPushButton *button)
{
    for (QPushButton *each : std::as_const(m_buttons)) {
        if (each == button) {
            // At most one button is selected, so the ones passed before this return were already
            // false and nothing has changed.
            if (each->property("selected").toBool())
                return;
            each->setProperty("selected", true);
        } else {
            each->setProperty("selected", false);
        }
        // A style sheet does not re-evaluate a property selector when the property changes;
        // polishing again applies the new colour.
        each->style()->unpolish(each);
        each->style()->polish(each);
    }
    const int lineWidth = int(QFontMetricsF(button->font()).horizontalAdvance(button->text()) + 0.999) + 15;
    const int centre = int(button->property("frameX").toDouble() + button->property("frameWidth").toDouble() / 2);
    m_indicator->resize(lineWidth, 3);
    // Without a start value the slide begins wherever the line is now. As a child of the
    // indicator, the animation goes with it if the titles are replaced midway.
    auto *animation = new QPropertyAnimation(m_indicator, "pos", m_indicator);
    animation->setDuration(PZAnimationClock::milliseconds(0.25));
    // The platform's default curve for a view animation.
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setEndValue(QPoint(centre - lineWidth / 2, height() - 3));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    const int index = button->property("tag").toInt() - 100;
    // The page is told as the slide starts, not when it ends.
    if (didSwitchTitleBlock)
        didSwitchTitleBlock(index, m_titles.value(index));
}

#include "moc_ECMultipleTitleView.cpp"

/*
 * Gives the logistics form's rows their shared look by changing single roles in a copy of the
 * widget's own palette and setting it back, so the other roles keep their colours.
 */
#include "ECOrderLogisticsRow.h"

#include "ECOrderLogisticsStyle.h"

#include <QLabel>
#include <QPalette>

namespace ECOrderLogisticsRow {

void paintWhite(QWidget *content)
{
    // A plain QWidget does not paint its palette's background by default, so without this the
    // Window colour set below would not show.
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, ECOrderLogisticsStyle::theme(ECOrderLogisticsStyle::kWhite));
    content->setPalette(background);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    // Inside a table's viewport labels draw with the Text role, elsewhere with WindowText.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel *newTitleLabel(QWidget *content)
{
    using namespace ECOrderLogisticsStyle;
    auto *label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    label->setFont(rowFont(kFontSize));
    setTextColor(label, theme(kMainText));
    return label;
}

} // namespace ECOrderLogisticsRow

/*
 * Draws one explanation row and supplies the label, markup and height helpers that the table's
 * controller uses to measure rows without a cell. Because textLabel() serves both the cell and the
 * measuring label, a change to its width or font reaches both.
 */
#include "ECStatisticsDesMonostratumCell.h"

#include "PZThemeManager.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPalette>
#include <QRegularExpression>

ECStatisticsDesMonostratumCell::ECStatisticsDesMonostratumCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // textLabel() returns a label without a parent; contentView() takes ownership here.
    m_rtLabel = textLabel();
    m_rtLabel->setParent(contentView());
    m_rtLabel->setAutoFillBackground(false);
    setShowsSeparator(false);
}

QLabel *ECStatisticsDesMonostratumCell::textLabel()
{
    // The texts may carry a server's wording: only the simple colour and bold markup is kept.
    auto *label = new QNMarkupLabel;
    label->setGeometry(15, 10, int(QNScreen::mainScreenWidth()) - 60, 100);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    const QColor text = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    label->setPalette(palette);
    return label;
}

// Copies the text between font tags unchanged and adds a bold pair inside each condensed one: the
// word Sales in a CondensedBold font tag comes out as font, bold, Sales, end bold, end font. Other
// font tags pass through as they are.
QString ECStatisticsDesMonostratumCell::displayMarkup(const QString &source)
{
    static const QRegularExpression fontTag(QStringLiteral("<font\\b[^>]*>|</font>"), QRegularExpression::CaseInsensitiveOption);
    const QString &text = source;
    QString out;
    QList<bool> open; // per open font tag: whether it is the condensed bold face
    qsizetype last = 0;
    for (auto it = fontTag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(last, match.capturedStart() - last);
        const QString tag = match.captured();
        if (tag.startsWith(QStringLiteral("</"))) {
            // A closing tag pairs with the latest open one, so nested fonts end right. With none
            // open it passes unchanged, and the check keeps takeLast() off an empty list.
            const bool bold = !open.isEmpty() && open.takeLast();
            out += bold ? QStringLiteral("</b></font>") : tag;
        } else {
            const bool bold = tag.contains(QStringLiteral("CondensedBold"));
            open << bold;
            out += bold ? tag + QStringLiteral("<b>") : tag;
        }
        last = match.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

int ECStatisticsDesMonostratumCell::optimumHeight(const QLabel *label)
{
    return label->heightForWidth(label->width());
}

void ECStatisticsDesMonostratumCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const QRect frame = m_rtLabel->geometry();
    // Position and width stay; the height is recomputed, with 5 spare below the text.
    m_rtLabel->setGeometry(frame.x(), frame.y(), frame.width(), optimumHeight(m_rtLabel) + 5);
}

#include "moc_ECStatisticsDesMonostratumCell.cpp"

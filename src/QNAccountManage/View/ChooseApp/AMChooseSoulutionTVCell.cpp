/*
 * Draws one selectable table row: a title cut to a fixed display width, a coloured bar at the left
 * edge and a background that depends on the selection. Content and state come in through
 * updateTitle, which stores the selected flag, restyles the label and the bar, and asks for a
 * repaint in which paintEvent reads that flag. The label and the bar are placed by hand in
 * resizeEvent, since no layout manages them.
 */
#include "AMChooseSoulutionTVCell.h"

#include "UIColor_PZ.h"
#include "AMChooseAppStyle.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace {
constexpr qint64 kSoulutionTitleWidth = 10;

QFont regularFont(int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

AMChooseSoulutionTVCell::AMChooseSoulutionTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(regularFont(13));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    QPalette palette = m_lineView->palette();
    palette.setColor(QPalette::Window, UIColor_PZ::brandColor());
    m_lineView->setPalette(palette);
    // Gives the row a defined unselected state, with the bar hidden, before the first real title
    // arrives.
    updateTitle(QString(), false);
}

void AMChooseSoulutionTVCell::updateTitle(const QString &text, bool isSelected)
{
    m_selected = isSelected;
    m_titleLabel->setText(title(text, kSoulutionTitleWidth));
    m_lineView->setVisible(isSelected);
    const QColor color = isSelected ? UIColor_PZ::brandColor() : UIColor_PZ::shex(AMChooseAppStyle::kIntroduceHex);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    update();
}

QString AMChooseSoulutionTVCell::title(const QString &title, qint64 length)
{
    // With length 10, a title of up to four characters is returned whole; four Chinese characters
    // have width 8.
    if (title.size() < length / 2)
        return title;
    QString result;
    qint64 width = 0;
    const qint64 take = std::min<qint64>(title.size(), length);
    for (qint64 i = 0; i < take; ++i) {
        const QString unit = title.mid(i, 1);
        width += isValidateChineseStr(unit) ? 2 : 1;
        // The kept width stays below length: at 10, five Chinese characters reach 10 on the fifth
        // and come out as four, and ten Latin letters come out as nine.
        if (width >= length)
            break;
        result += unit;
    }
    return result;
}

bool AMChooseSoulutionTVCell::isValidateChineseStr(const QString &string)
{
    if (string.isEmpty())
        return false;
    const QChar first = string.at(0);
    if (first.unicode() < 128 && (first.isDigit() || first.isLetter()))
        return false;
    static const QRegularExpression chinese(QStringLiteral("^[\u4e00-\u9fa5]$"));
    return chinese.match(string).hasMatch();
}

void AMChooseSoulutionTVCell::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_selected) {
        // Both end points lie on the top edge, so the gradient runs from left to right.
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, UIColor_PZ::shex(AMChooseAppStyle::kSolutionCardTopHex));
        gradient.setColorAt(1, UIColor_PZ::shex(AMChooseAppStyle::kSolutionCardBottomHex));
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), Qt::white);
    }
    // Qt allows one active painter per widget, so this one is closed before the base class paints
    // on top of the background.
    painter.end();
    QNBaseTableViewCell::paintEvent(event);
}

void AMChooseSoulutionTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The trailing 14 is not scaled.
    const int leading = AMChooseAppStyle::w(14);
    m_titleLabel->setGeometry(leading, 0, std::max(0, width() - leading - 14), height());
    m_lineView->setGeometry(0, 0, AMChooseAppStyle::w(4), height());
}

#include "moc_AMChooseSoulutionTVCell.cpp"

/*
 * Serves as header for both tables, with one update method per look. Each of them sets the text,
 * font, colour, arrow and background, so a view can switch from one look to the other without
 * leftovers. The title is drawn by a label that breaks lines itself, and titleLineCount runs the
 * same line breaking, so the count agrees with what is painted. The background is a stored colour
 * filled in paintEvent, and a click runs actionBlock.
 */
#include "AMChooseSoulutionSectionHeaderView.h"

#include "AMChooseAppStyle.h"
#include "UIColor_PZ.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"

#include <QLabel>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {
using AMChooseAppStyle::brandFont;

// A title that wraps by character, not by word: a long name without spaces still breaks at the
// edge instead of running past it. Left aligned, centred vertically, as the plain label was.
class AMAnywhereWrapLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The lines the text takes at `width`, each with its text range.
    QList<QTextLine> lines(QTextLayout &layout, int width) const
    {
        // The caller supplies the layout because a QTextLine is just a handle into it: the
        // returned lines are valid only while that layout lives and is not laid out again.
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setText(text());
        layout.setFont(font());
        layout.setTextOption(option);
        QList<QTextLine> out;
        const QFontMetricsF metrics(font());
        double y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A width of at least 1 keeps the layout working for a label that has no width yet.
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y));
            y += metrics.height();
            out << line;
        }
        layout.endLayout();
        return out;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QTextLayout layout;
        const QList<QTextLine> laid = lines(layout, width());
        // Lines are stacked from 0, so the last one's bottom is the block's height. Two lines of
        // 18 in a 40 high label make 36 and start at (40 - 36) / 2 = 2; a block taller than the
        // label is cut equally at top and bottom.
        const double total = laid.isEmpty() ? 0 : laid.last().y() + laid.last().height();
        QPainter painter(this);
        // QLabel's own painting is bypassed here, so the colour has to be taken from the palette.
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(0, (height() - total) / 2));
    }
};
} // namespace

int AMChooseSoulutionSectionHeaderView::titleLineCount() const
{
    QTextLayout layout;
    // The cast relies on the constructor always putting an AMAnywhereWrapLabel into m_titleLabel.
    // The result holds for the label's present width, so ask after the header has been laid out.
    return int(static_cast<AMAnywhereWrapLabel *>(m_titleLabel)->lines(layout, m_titleLabel->width()).size());
}

AMChooseSoulutionSectionHeaderView::AMChooseSoulutionSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    m_titleLabel = new AMAnywhereWrapLabel(this);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    // Lets clicks on the title, and below on the arrow, go straight to this view, whose release
    // handler covers the whole header.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowIcon = new QLabel(this);
    m_arrowIcon->setObjectName(QStringLiteral("am_icon_arrow_down_black_28_32"));
    QImage arrow = QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black_28_32"));
    if (arrow.isNull()) // the bundle carries the same arrow under its plain name
        arrow = QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black"));
    m_arrowIcon->setPixmap(QPixmap::fromImage(arrow));
    m_arrowIcon->setScaledContents(true);
    m_arrowIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Folded shows the arrow on the list's background colour; unfolded hides it and turns white. The
// fold state is not kept here, so the caller passes it on every change.
void AMChooseSoulutionSectionHeaderView::updateSoulutionCategory(const QString &name, bool isUnFold)
{
    m_titleLabel->setText(name);
    m_titleLabel->setFont(brandFont(13, true));
    m_titleLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
    m_arrowIcon->setVisible(!isUnFold);
    setBackground(isUnFold ? Qt::white : UIColor_PZ::shex(AMChooseAppStyle::kCategoryListBackgroundHex));
}

void AMChooseSoulutionSectionHeaderView::updateAppCategory(const QString &name)
{
    m_titleLabel->setText(name);
    m_titleLabel->setFont(brandFont(13, false));
    m_titleLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kSubtitleHex));
    m_arrowIcon->setVisible(false);
    setBackground(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex));
}

void AMChooseSoulutionSectionHeaderView::setBackground(const QColor &color)
{
    // Stored before update(), which merely schedules the repaint that will read it.
    m_background = color;
    update();
}

// A release outside the header does not count as a tap. The base handler still runs after
// actionBlock, so the block must not delete this view directly; a table rebuild has to leave it
// alive until then.
void AMChooseSoulutionSectionHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && actionBlock)
        actionBlock();
    QWidget::mouseReleaseEvent(event);
}

void AMChooseSoulutionSectionHeaderView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_background);
}

// Both children are placed here alone, so the title's wrapping width, and with it titleLineCount,
// changes with the header's width.
void AMChooseSoulutionSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    using AMChooseAppStyle::h;
    using AMChooseAppStyle::w;
    m_titleLabel->setGeometry(w(14), 0, std::max(0, width() - w(14) - w(19)), height());
    m_arrowIcon->setGeometry(width() - w(14) - w(14), (height() - h(16)) / 2, w(14), h(16));
}

#include "moc_AMChooseSoulutionSectionHeaderView.cpp"

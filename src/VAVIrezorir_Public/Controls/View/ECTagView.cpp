/*
 * Turns business tags and a goods title into one styled text for the child label, and keeps that
 * label as wide as the view and as tall as its text needs. New text, a new line limit and a resize
 * each place the label again, because no layout manages it. The first two also call
 * updateGeometry, so that a surrounding layout asks for the height afresh.
 */
#include "ECTagView.h"

#include "ECControlsStyle.h"
#include "ECTagTextLabel.h"

ECTagView::ECTagView(QWidget *parent) : QWidget(parent)
{
    m_label = new ECTagTextLabel(this);
    m_label->setNumberOfLines(m_numberOfLines);
}

void ECTagView::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    m_label->setNumberOfLines(lines);
    updateGeometry();
    m_label->setGeometry(0, 0, width(), m_label->heightForWidth(width()));
}

void ECTagView::setUpTagList(const QList<ECGoodsBizTag> &tags, const QString &title)
{
    QList<ECTagText::Tag> list;
    for (const ECGoodsBizTag &tag : tags)
        list.append({tag.text, tag.textColor, tag.borderColor});
    ECTagText::Style style;
    style.leadingSeparator = QStringLiteral("   ");
    style.tagFontSize = 12;
    style.tagColor = ECControlsStyle::hex(ECControlsStyle::kTagDefaultHex);
    style.borderWidth = 1;
    style.borderInsets = QMarginsF(-4, 0, -4, 0);
    style.titleFontSize = 13;
    style.titleColor = ECControlsStyle::hex(ECControlsStyle::kTagDefaultHex);
    style.titleAtLastOccurrence = false;
    m_label->setPreferredMaxLayoutWidth(width());
    m_label->setTagText(ECTagText::build(list, title, style));
    // Measured only after the new text is set, so that the height belongs to this text and not the
    // previous one.
    m_label->setGeometry(0, 0, width(), m_label->heightForWidth(width()));
    updateGeometry();
}

int ECTagView::heightForWidth(int width) const { return m_label->heightForWidth(width); }

// Keeps the present width and derives just the height from it.
QSize ECTagView::sizeHint() const { return QSize(width(), heightForWidth(width())); }

void ECTagView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(0, 0, width(), m_label->heightForWidth(width()));
}

#include "moc_ECTagView.cpp"

/*
 * Merges the tags and the title into one ECTagText and leaves its layout and painting to a single
 * child label stretched over the whole widget.
 */
#include "ECTagTitleLabel.h"

#include "ECControlsStyle.h"
#include "ECTagTextLabel.h"

ECTagTitleLabel::ECTagTitleLabel(QWidget *parent) : QWidget(parent)
{
    m_tagColor = ECControlsStyle::hex(ECControlsStyle::kBlackHex);
    m_titleColor = ECControlsStyle::hex(ECControlsStyle::kTagTitleHex);
    m_label = new ECTagTextLabel(this);
    // Replaces the label's own default of 2 lines.
    m_label->setNumberOfLines(m_numberOfLines);
}

void ECTagTitleLabel::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    m_label->setNumberOfLines(lines);
    m_label->setGeometry(rect());
}

void ECTagTitleLabel::setUpTagList(const QList<ECTagTitleLabelModel> &tags, const QString &title)
{
    QList<ECTagText::Tag> list;
    for (const ECTagTitleLabelModel &tag : tags)
        list.append({tag.tagText, tag.textColor, tag.borderColor});
    ECTagText::Style style;
    style.leadingSeparator = QStringLiteral("  ");
    style.tagFontSize = m_tagFontSize;
    style.tagColor = m_tagColor;
    style.borderWidth = 0.5;
    style.borderInsets = QMarginsF(-4.5, -1, -4.5, -1);
    style.titleFontSize = m_titleFontSize;
    style.titleColor = m_titleColor;
    style.titleAtLastOccurrence = true;
    style.keyWord = m_keyWord;
    style.keyWordColor = ECControlsStyle::theme(ECControlsStyle::kMainOneId);
    // Feeds only the label's sizeHint, which at 0 falls back to the label's current width.
    m_label->setPreferredMaxLayoutWidth(width());
    m_label->setTagText(ECTagText::build(list, title, style));
}

void ECTagTitleLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(rect());
}

#include "moc_ECTagTitleLabel.cpp"

/*
 * Draws one paragraph row: setContentStr() passes the markup to the label, and layoutParagraph()
 * then fits label and band to the wrapped text. The same fitting runs on a resize, so both stay
 * matched to the current text. Row heights are measured outside the cell on a label from
 * textLabel(), so a change of width, font or line spacing has to be made there to reach both.
 */
#include "ECGuideDataDescTableViewCell.h"

#include "ECGuideDataDescText.h"
#include "ECGuideSubPagesStyle.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"

ECGuideDataDescTableViewCell::ECGuideDataDescTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECGuideSubPagesStyle;
    setShowsSeparator(false);
    m_bgView = new QWidget(contentView());
    m_bgView->setObjectName(QStringLiteral("guideDataDescBand"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    m_bgView->setStyleSheet(QStringLiteral("#guideDataDescBand { background: %1; }").arg(cssHex(kDescCard)));
    m_richTextLabel = textLabel(m_bgView);
    m_bgView->show();
}

QNMarkupLabel *ECGuideDataDescTableViewCell::textLabel(QWidget *parent)
{
    using namespace ECGuideSubPagesStyle;
    auto *label = new QNMarkupLabel(ECGuideDataDescText::rules(), parent);
    label->setWordWrap(true);
    label->setFont(regular(12));
    label->setLineSpacing(10);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(theme("kMain_four"))));
    // The x of 15 counts from the band, which itself sits 15 in. On a 375 wide screen the text
    // gets 315; the height of 100 is a starting value that layoutParagraph() replaces.
    label->setGeometry(15, 0, int(QNScreen::mainScreenWidth() - 60), 100);
    return label;
}

void ECGuideDataDescTableViewCell::setContentStr(const QString &contentStr)
{
    m_contentStr = contentStr;
    m_richTextLabel->setText(contentStr);
    layoutParagraph();
}

void ECGuideDataDescTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParagraph();
}

void ECGuideDataDescTableViewCell::layoutParagraph()
{
    // The label keeps its left, top and width; the band fits the laid-out text plus 10.
    const int w = int(QNScreen::mainScreenWidth());
    // Computed from the label's width alone, never from its old height, so the extra 10 doesn't
    // add up over repeated layouts.
    const int h = m_richTextLabel->heightForWidth(m_richTextLabel->width()) + 10;
    m_richTextLabel->setGeometry(m_richTextLabel->x(), m_richTextLabel->y(), m_richTextLabel->width(), h);
    m_bgView->setGeometry(15, 0, w - 30, h);
}

#include "moc_ECGuideDataDescTableViewCell.cpp"

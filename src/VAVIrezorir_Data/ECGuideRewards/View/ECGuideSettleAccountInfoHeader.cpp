/*
 * Lays out a title, a star and an info button in one row, each placed after the measured width of
 * the title. Setting a title therefore runs the layout again, as a resize does. A click goes to
 * prompBtnClickBlock if the owner has set one.
 */
#include "ECGuideSettleAccountInfoHeader.h"

#include "ECGuideRewardStyle.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

ECGuideSettleAccountInfoHeader::ECGuideSettleAccountInfoHeader(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_titleLabel = S::label(this, S::systemFont(13), S::theme("kMain_four"));
    m_warningLabel = S::label(this, S::systemFont(16), S::theme("kAssist_one"), Qt::AlignCenter);
    m_warningLabel->setText(QStringLiteral("*"));
    m_showPromptBtn = new QPushButton(this);
    m_showPromptBtn->setFlat(true);
    m_showPromptBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_showPromptBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECStatistics_Des")))));
    m_showPromptBtn->setIconSize(QSize(16, 16));
    connect(m_showPromptBtn, &QPushButton::clicked, this, [this] {
        if (prompBtnClickBlock)
            prompBtnClickBlock();
    });
}

void ECGuideSettleAccountInfoHeader::setTitleStr(const QString &title)
{
    m_titleLabel->setText(title);
    // New text alone brings no resize event, so the star and button would stay where the old title
    // ended.
    resizeEvent(nullptr);
}

void ECGuideSettleAccountInfoHeader::setIsShowPromptBtn(bool hidden)
{
    m_showPromptBtn->setHidden(hidden);
}

void ECGuideSettleAccountInfoHeader::resizeEvent(QResizeEvent *event)
{
    // Null when called from setTitleStr; the base class must get only real events.
    if (event)
        QWidget::resizeEvent(event);
    const int centre = height() / 2;
    // A title measuring 52 gives 54 with the 2 spare pixels, so the star starts at x 69 and the
    // button at x 79.
    const int titleWidth = QFontMetrics(m_titleLabel->font()).horizontalAdvance(m_titleLabel->text()) + 2;
    m_titleLabel->setGeometry(15, centre - 10, titleWidth, 20);
    m_warningLabel->setGeometry(15 + titleWidth, centre - 10 + 3, 10, 20);
    m_showPromptBtn->setGeometry(15 + titleWidth + 10, centre - 11, 22, 22);
}

#include "moc_ECGuideSettleAccountInfoHeader.cpp"

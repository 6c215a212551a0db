/*
 * Lays out a one-line notice with two buttons and turns their clicks into numbers for the page's
 * callback. The constructor creates the parts through their getters, and from then on the other
 * methods use the pointers directly. Positions are computed by hand in layoutParts(), which runs
 * again after a new title or a resize.
 */
#include "ECBaseWorkBenchNoticeView.h"

#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
QFont ecNoticeFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}
} // namespace

ECBaseWorkBenchNoticeView::ECBaseWorkBenchNoticeView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_eight")));
    setPalette(palette);
    // Creates the parts before layoutParts(), which dereferences them without a check.
    noticeLabel();
    settingBtn();
    closeBtn();
    layoutParts();
}

QLabel *ECBaseWorkBenchNoticeView::noticeLabel()
{
    if (!m_noticeLabel) {
        m_noticeLabel = new QLabel(this);
        // Markup in a title is shown as typed, so the width measured from the raw string matches
        // what is drawn.
        m_noticeLabel->setTextFormat(Qt::PlainText);
        m_noticeLabel->setFont(ecNoticeFont());
        m_noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette palette = m_noticeLabel->palette();
        palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
        m_noticeLabel->setPalette(palette);
    }
    return m_noticeLabel;
}

QPushButton *ECBaseWorkBenchNoticeView::settingBtn()
{
    if (!m_settingBtn) {
        m_settingBtn = new QPushButton(QStringLiteral("去设置"), this);
        m_settingBtn->setObjectName(QStringLiteral("ECNoticeSettingBtn"));
        m_settingBtn->setFlat(true);
        m_settingBtn->setFont(ecNoticeFont());
        // The selector by object name keeps the rule to this button.
        m_settingBtn->setStyleSheet(QStringLiteral("#ECNoticeSettingBtn { color: %1; border: none; background: transparent; padding: 0; }")
                                        .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
        connect(m_settingBtn, &QPushButton::clicked, this, [this] { settingBtnAction(); });
    }
    return m_settingBtn;
}

QPushButton *ECBaseWorkBenchNoticeView::closeBtn()
{
    if (!m_closeBtn) {
        m_closeBtn = new QPushButton(this);
        m_closeBtn->setObjectName(QStringLiteral("ECNoticeCloseBtn"));
        m_closeBtn->setFlat(true);
        m_closeBtn->setStyleSheet(QStringLiteral("#ECNoticeCloseBtn { border: none; background: transparent; }"));
        m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_customer_tip_close")))));
        m_closeBtn->setIconSize(QSize(22, 22));
        connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeBtnAction(); });
    }
    return m_closeBtn;
}

void ECBaseWorkBenchNoticeView::setNoticeTitle(const QString &title)
{
    m_noticeTitle = title;
    m_noticeLabel->setText(title);
    layoutParts();
}

void ECBaseWorkBenchNoticeView::setSetBtnHidden(bool hidden)
{
    // Hiding leaves the layout alone, as no other part is placed relative to this button.
    m_setBtnHidden = hidden;
    m_settingBtn->setVisible(!hidden);
}

void ECBaseWorkBenchNoticeView::settingBtnAction()
{
    // Without a callback the tap is dropped; calling an empty std::function would throw.
    if (m_noticeBtnActionBlock)
        m_noticeBtnActionBlock(0);
}

void ECBaseWorkBenchNoticeView::closeBtnAction()
{
    if (m_noticeBtnActionBlock)
        m_noticeBtnActionBlock(1);
}

void ECBaseWorkBenchNoticeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECBaseWorkBenchNoticeView::layoutParts()
{
    const int centreY = height() / 2;
    // The text has no right limit: "去设置" follows wherever it ends.
    const int textWidth = QFontMetrics(m_noticeLabel->font()).horizontalAdvance(m_noticeTitle);
    // For a bar 375 wide and 30 high with text 100 wide, the text spans x 15 to 115, the setting
    // button 120 to 165 and the close button 338 to 360; their tops are 7, 7 and 4.
    m_noticeLabel->setGeometry(15, centreY - 8, textWidth, 16);
    m_settingBtn->setGeometry(15 + textWidth + 5, centreY - 8, 45, 16);
    m_closeBtn->setGeometry(width() - 15 - 22, centreY - 11, 22, 22);
}

#include "moc_ECBaseWorkBenchNoticeView.cpp"

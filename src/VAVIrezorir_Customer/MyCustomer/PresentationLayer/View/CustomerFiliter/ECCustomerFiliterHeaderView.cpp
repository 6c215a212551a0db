/*
 * Builds a section header from three labels and two thin lines, and turns a left-button release
 * inside it into a callback. setUpTitle fills the texts and picks between the chosen value and the
 * placeholder; both setters behind it write the same label, so the last call decides its text and
 * its colour. The arrow and the lines are set apart from the texts and start out hidden. A reused
 * header therefore keeps its earlier arrow, lines and callback until each is set again.
 */
#include "ECCustomerFiliterHeaderView.h"

#include "ECCustomerFiliterStyle.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>
#include <QMouseEvent>

namespace CFS = ECCustomerFiliterStyle;

ECCustomerFiliterHeaderView::ECCustomerFiliterHeaderView(QWidget *parent) : QWidget(parent)
{
    CFS::setBackground(this, CFS::white());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(CFS::systemFont(15, true));
    CFS::setTextColor(m_titleLabel, CFS::hex(CFS::kTitleHex));
    m_subTitleLabel = new QLabel(this);
    m_subTitleLabel->setFont(CFS::systemFont(13));
    m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CFS::setTextColor(m_subTitleLabel, CFS::theme(CFS::kMainThreeId));
    m_arrowImgView = new QLabel(this);
    m_arrowImgView->setAlignment(Qt::AlignCenter);
    m_lineView = new QWidget(this);
    m_upLine = new QWidget(this);
    CFS::setBackground(m_lineView, CFS::theme(CFS::kAssistSevenId));
    CFS::setBackground(m_upLine, CFS::theme(CFS::kAssistSevenId));
    m_lineView->hide();
    m_upLine->hide();
    // With these labels transparent to the mouse, a press or release over them goes straight to
    // the header, where the tap is judged.
    for (QWidget *part : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_subTitleLabel),
                          static_cast<QWidget *>(m_arrowImgView)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    setArrowStyle(NoArrow);
}

void ECCustomerFiliterHeaderView::setUpTitle(const QString &title, const QString &subTitle, const QString &placeholder)
{
    m_titleLabel->setText(title);
    if (!QNString::isEmpty(subTitle))
        setSubTitle(subTitle);
    else
        setPlaceholder(placeholder);
}

void ECCustomerFiliterHeaderView::setSubTitle(const QString &subTitle)
{
    m_subTitleLabel->setText(subTitle);
    // The colour goes with the text because a reused header may still carry the placeholder's
    // lighter grey.
    CFS::setTextColor(m_subTitleLabel, CFS::theme(CFS::kMainThreeId));
}

void ECCustomerFiliterHeaderView::setPlaceholder(const QString &placeholder)
{
    m_subTitleLabel->setText(placeholder);
    CFS::setTextColor(m_subTitleLabel, CFS::hex(CFS::kPlaceholderHex));
}

void ECCustomerFiliterHeaderView::setArrowStyle(quint64 style)
{
    // The number is kept as given: a style outside the enum, such as 7, is still returned by
    // arrowStyle() while the default case shows no arrow.
    m_arrowStyle = style;
    QString name;
    switch (style) {
    case UpArrow: name = QStringLiteral("ECC_Filiter_More_up"); break;
    case DownArrow: name = QStringLiteral("ECC_Filiter_More_down"); break;
    case RightArrow: name = QStringLiteral("ECC_Filiter_More_Arrow"); break;
    default: break;
    }
    if (name.isEmpty()) {
        m_arrowImgView->clear();
        m_arrowImgView->hide();
    } else {
        m_arrowImgView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(name, QSize(16, 16))));
        m_arrowImgView->show();
    }
}

// A setter in spite of its name: true hides the bottom line, false shows it.
void ECCustomerFiliterHeaderView::isHiddenLine(bool hidden)
{
    m_lineView->setVisible(!hidden);
}

void ECCustomerFiliterHeaderView::isHiddenUpLine(bool hidden)
{
    m_upLine->setVisible(!hidden);
}

void ECCustomerFiliterHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // The header that took the press also gets the release when the pointer has left it, so the
    // position is tested and dragging out cancels the tap. The callback runs last, with no member
    // used after it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClickTapActionBlock)
        onClickTapActionBlock();
}

void ECCustomerFiliterHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int arrow = 16;
    m_titleLabel->setGeometry(CFS::kChipSpacing, 0, w / 2 - CFS::kChipSpacing, height());
    m_arrowImgView->setGeometry(w - CFS::kChipSpacing - arrow, (height() - arrow) / 2, arrow, arrow);
    // The value stops short of the arrow, whose room is kept even when none is shown. With w = 360
    // it spans 180 to 339 - kChipSpacing, and the arrow begins 5 pixels further on, at 344 -
    // kChipSpacing.
    m_subTitleLabel->setGeometry(w / 2, 0, qMax(0, w / 2 - CFS::kChipSpacing - arrow - 5), height());
    m_upLine->setGeometry(CFS::kChipSpacing, 0, qMax(0, w - 2 * CFS::kChipSpacing), 1);
    m_lineView->setGeometry(CFS::kChipSpacing, height() - 1, qMax(0, w - 2 * CFS::kChipSpacing), 1);
}

#include "moc_ECCustomerFiliterHeaderView.cpp"

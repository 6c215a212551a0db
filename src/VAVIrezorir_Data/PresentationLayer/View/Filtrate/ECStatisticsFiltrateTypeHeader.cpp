/*
 * Splits the band into a title half and a detail half and reports clicks on the detail half. The
 * header filters the events of the detail area, so eventFilter sees its mouse events and calls
 * detailAction, which hands the stored section number to the delegate.
 */
#include "ECStatisticsFiltrateTypeHeader.h"

#include "ECStatisticsFiltrateStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

ECStatisticsFiltrateTypeHeader::ECStatisticsFiltrateTypeHeader(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECStatisticsFiltrateStyle;
    setObjectName(QStringLiteral("ECStatisticsFiltrateTypeHeader"));
    S::setBackground(this, S::white());
    setAutoFillBackground(true);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(S::systemFont(S::kHeaderTitleFontSize, true));
    S::setTextColor(m_titleLabel, S::titleText());
    m_detailBGView = new QWidget(this);
    m_detailBGView->setObjectName(QStringLiteral("detailBGView"));
    m_detailBGView->installEventFilter(this);
    m_detailLabel = new QLabel(m_detailBGView);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_detailLabel->setFont(S::systemFont(S::kHeaderDetailFontSize));
    S::setTextColor(m_detailLabel, S::theme(S::kChipTextId));
    // The filter watches only the detail area, so the label covering it must let clicks through.
    m_detailLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECStatisticsFiltrateTypeHeader::setShowDetail(bool show)
{
    m_showDetail = show;
    m_detailBGView->setVisible(show);
}

void ECStatisticsFiltrateTypeHeader::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ECStatisticsFiltrateTypeHeader::setDetail(const QString &detail)
{
    m_detail = detail;
    m_detailLabel->setText(detail);
}

void ECStatisticsFiltrateTypeHeader::detailAction()
{
    if (m_delegate)
        m_delegate->statisticsFiltrateTypeHeader(this, m_section);
}

void ECStatisticsFiltrateTypeHeader::resizeEvent(QResizeEvent *event)
{
    namespace S = ECStatisticsFiltrateStyle;
    QWidget::resizeEvent(event);
    // Integer division gives an odd pixel to the detail half: a width of 375 puts the split at 187
    // and leaves 188 for the detail.
    const int half = width() / 2;
    m_titleLabel->setGeometry(S::kHeaderTitleLeft, 0, half - S::kHeaderTitleLeft, height());
    m_detailBGView->setGeometry(half, 0, width() - half, height());
    m_detailLabel->setGeometry(0, 0, m_detailBGView->width() - S::kHeaderDetailRight, height());
}

bool ECStatisticsFiltrateTypeHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_detailBGView) {
        // Returning true ends the press here, so it does not go on to the header or its parents.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the detail area, so letting go after dragging out of it
            // cancels the click.
            if (mouse->button() == Qt::LeftButton && m_detailBGView->rect().contains(mouse->position().toPoint()))
                detailAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECStatisticsFiltrateTypeHeader.cpp"

/*
 * Makes the views of one timeline row and sets its state from the row's index, leaving positions
 * and highlight colours to the subclass. A cell put to use for another row needs setIndexPath
 * again, since that call decides both the upper line and the look.
 */
#include "ECOrderRecordTimelineCell.h"

#include "ECTSPublicStyle.h"
#include "QNLine.h"

#include <QLabel>
#include <QResizeEvent>

#include <utility>

ECOrderRecordTimelineCell::ECOrderRecordTimelineCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    content->setPalette(pal);
    for (auto [line, name] : {std::pair{&m_topFlowLineView, "topFlowLineView"}, std::pair{&m_bottomFlowLineView, "bottomFlowLineView"}}) {
        // The colour is invalid at first; the subclass gives the real one through setLineColour.
        auto *view = new QNLineView(QColor(), content, 1);
        view->setCentred(true);
        view->setObjectName(QString::fromLatin1(name));
        *line = view;
    }
    m_topCircleView = new QWidget(content);
    m_topCircleView->setObjectName(QStringLiteral("topCircleView"));
    m_timeLabel = new QLabel(content);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_contentLabel = new QLabel(content);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ECOrderRecordTimelineCell::fillColour(QWidget *view, const QColor &colour)
{
    // Without auto-fill a plain child widget would not paint its Window colour.
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, colour);
    view->setPalette(pal);
}

void ECOrderRecordTimelineCell::setLineColour(QWidget *line, const QColor &colour)
{
    // The cast is unchecked: pass only the two flow lines made in the constructor.
    static_cast<QNLineView *>(line)->setColor(colour);
}

void ECOrderRecordTimelineCell::setIndexPath(const QNIndexPath &indexPath)
{
    m_indexPath = indexPath;
    // Set for every row, so a cell that served row 0 gets its line back when reused lower down.
    m_topFlowLineView->setHidden(indexPath.row == 0);
    changeTopHightColor(indexPath.row == 0);
}

void ECOrderRecordTimelineCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The override is reached from here, not from the constructor, where a call would not yet get
    // to the subclass.
    layoutViews();
}

#include "moc_ECOrderRecordTimelineCell.cpp"

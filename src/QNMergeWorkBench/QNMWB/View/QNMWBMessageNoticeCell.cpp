/*
 * Adds message lines, an arrow and an unread dot to the base card's container. The arrow and dot
 * are made once in setUp and start hidden; dataFill shows them and replaces the line views, then
 * calls layoutCard to position the new widgets. Geometry comes from the model's record and the
 * container's size.
 */
#include "QNMWBMessageNoticeCell.h"

#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNMWBMessageView.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLabel>
#include <QPixmap>

namespace S = QNMergeWorkBenchStyle;

QNMWBMessageNoticeCell::QNMWBMessageNoticeCell(CellStyle style, const QString &reuseIdentifier,
                                               const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    // Called from this constructor because a virtual call made while the base is being constructed
    // would not reach the override below.
    setUp(model);
}

void QNMWBMessageNoticeCell::setUp(const QNMWBModelPtr &model)
{
    QNMWBCell::setUp(model);
    // The arrow doubles as the mark that the extras exist, so a second setUp does not make
    // duplicates. Models without a notice view get neither arrow nor dot, which is why later code
    // tests both for null.
    if (m_arrow || !model || !model->customModel.hasMessageNoticeView || !containerView())
        return;
    m_arrow = new QLabel(containerView());
    m_arrow->setScaledContents(true);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Message_Arrow"))));
    m_arrow->hide();
    m_dot = new QWidget(containerView());
    m_dot->setStyleSheet(QStringLiteral("background-color: #%1; border-radius: 3px;").arg(QString::fromLatin1(S::kUnreadDot)));
    m_dot->setAttribute(Qt::WA_StyledBackground);
    m_dot->hide();
}

void QNMWBMessageNoticeCell::dataFill(const QNMWBModelPtr &model)
{
    QNMWBCell::dataFill(model);
    // Past this check the list has at least one message, which first() below requires.
    if (!model || model->isHide || model->messageNoticeList.isEmpty() || !containerView())
        return;
    if (m_dot)
        m_dot->setVisible(model->hasUnRead);
    if (m_arrow)
        m_arrow->show();
    // The QPointers turn null as their views are deleted, so with a single message the last view
    // stays null and layoutCard skips it. Deleting null on the first fill does nothing.
    delete m_firstMessageView.data();
    delete m_lastMessageView.data();
    const QNMWBMessageModel &first = model->messageNoticeList.first();
    m_firstMessageView = new QNMWBMessageView(containerView());
    m_firstMessageView->setUpTitle(first.document, first.lastTime());
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_firstMessageView->show();
    // With three messages the first and the third are shown and the second is not.
    if (model->messageNoticeList.size() > 1) {
        const QNMWBMessageModel &last = model->messageNoticeList.last();
        m_lastMessageView = new QNMWBMessageView(containerView());
        m_lastMessageView->setUpTitle(last.document, last.lastTime());
        m_lastMessageView->show();
    }
    // The new views have no geometry yet, and a refill need not change the card's size, so the
    // layout is run here.
    layoutCard();
}

void QNMWBMessageNoticeCell::layoutCard()
{
    // The base goes first, and the container's size is read after it.
    QNMWBCell::layoutCard();
    QWidget *container = containerView();
    if (!container || !mwbModel())
        return;
    const QNMWBCustomModel &record = mwbModel()->customModel;
    const int w = container->width();
    const int h = container->height();
    const int arrowX = int(w - S::kArrowRight - S::kArrowSize);
    if (m_arrow)
        m_arrow->setGeometry(arrowX, int((h - S::kArrowSize) / 2), int(S::kArrowSize), int(S::kArrowSize));
    if (m_dot)
        m_dot->setGeometry(int(arrowX - S::kDotGap - S::kDotSize), int((h - S::kDotSize) / 2), int(S::kDotSize),
                           int(S::kDotSize));
    // The text ends where the dot begins, and that space is kept even when the dot is hidden, so
    // the width does not change with the unread state.
    const int lineWidth = std::max(0, int(arrowX - S::kDotGap - S::kDotSize - S::kMessageLeft));
    if (m_firstMessageView)
        m_firstMessageView->setGeometry(int(S::kMessageLeft), int(record.firstLineTopDis), lineWidth,
                                        int(record.textLineHeight));
    // With a first top of 12, a line height of 20 and a spacing of 6, the second line starts at
    // 38.
    if (m_lastMessageView)
        m_lastMessageView->setGeometry(int(S::kMessageLeft),
                                       int(record.firstLineTopDis + record.textLineHeight + record.lineSpacingDis),
                                       lineWidth, int(record.textLineHeight));
}

#include "moc_QNMWBMessageNoticeCell.cpp"

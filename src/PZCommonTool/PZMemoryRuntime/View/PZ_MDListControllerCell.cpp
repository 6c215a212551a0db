/*
 * Draws one row of leak counts and copies its class name on a long press. setModel() fills the
 * labels and picks the dot's colour, while the event filter paints the dot and runs the press
 * timer for the content view. When the timer fires, the name of the model held at that moment is
 * what gets copied.
 */
#include "PZ_MDListControllerCell.h"

#include "QNLog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
QLabel *leakRowLabel(QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // titles are whatever pages were given
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

PZ_MDListControllerCell::PZ_MDListControllerCell(const QString &reuseIdentifier)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier)
{
    m_indicateView = new QWidget(contentView());
    m_indicateView->installEventFilter(this);
    m_vcInitTypeLabel = leakRowLabel(contentView(), Qt::AlignLeft);
    m_VCTitleNameLabel = leakRowLabel(contentView(), Qt::AlignHCenter);
    m_countLabel = leakRowLabel(contentView(), Qt::AlignRight);
    m_vcNamelabel = leakRowLabel(contentView(), Qt::AlignLeft);
    contentView()->installEventFilter(this);
    // Lets presses over the text reach the content view, where the filter starts the timer;
    // otherwise holding a label would not count as holding the row.
    for (QLabel *label : {m_vcInitTypeLabel, m_VCTitleNameLabel, m_countLabel, m_vcNamelabel})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pressTimer.setSingleShot(true);
    m_pressTimer.setInterval(1000);
    connect(&m_pressTimer, &QTimer::timeout, this, &PZ_MDListControllerCell::handleLongPressAtComment);
}

void PZ_MDListControllerCell::setModel(const PZ_MemoryDetectionModel &model)
{
    m_model = model;
    // Any count but zero turns the dot red, a negative one included.
    m_indicateColour = model.count != 0 ? QColor(Qt::red) : QColor(Qt::green);
    m_indicateView->update();
    m_vcNamelabel->setText(model.vcName);
    m_vcInitTypeLabel->setText(model.vcInitType);
    m_VCTitleNameLabel->setText(model.vcTitle);
    m_countLabel->setText(QString::number(model.count));
}

bool PZ_MDListControllerCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_indicateView && event->type() == QEvent::Paint) {
        QPainter painter(m_indicateView);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_indicateColour);
        painter.drawEllipse(m_indicateView->rect());
        // The dot is fully drawn here, so the plain widget's own painting is skipped.
        return true;
    }
    if (watched == contentView()) {
        // A press must last the full 1000 ms: release, leaving the row or hiding it stops the
        // timer first.
        if (event->type() == QEvent::MouseButtonPress)
            m_pressTimer.start();
        else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            m_pressTimer.stop();
    }
    return QNTableViewCell::eventFilter(watched, event);
}

void PZ_MDListControllerCell::handleLongPressAtComment()
{
    // Without a callback nothing happens at all: the clipboard stays untouched too.
    if (!copyCallback)
        return;
    copyCallback(m_model.vcName);
    QNLog(QStringLiteral("复制VC名字:\n%1\n").arg(m_model.vcName));
    QGuiApplication::clipboard()->setText(m_model.vcName);
}

void PZ_MDListControllerCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    // At w = 375 the title starts at 92 and the count spans 330 to 360, leaving a 15 pixel margin
    // on the right.
    const int w = contentView()->width();
    m_indicateView->setGeometry(15, 18, 10, 10);
    m_vcInitTypeLabel->setGeometry(30, 15, 50, 18);
    m_VCTitleNameLabel->setGeometry((w - 190) / 2, 15, 190, 18);
    m_countLabel->setGeometry(w - 45, 15, 30, 18);
    m_vcNamelabel->setGeometry(15, 43, w - 30, 18);
}

#include "moc_PZ_MDListControllerCell.cpp"

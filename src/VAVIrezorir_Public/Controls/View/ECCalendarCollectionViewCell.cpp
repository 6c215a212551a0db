/*
 * Shows one day of the month grid and sorts mouse input on it into taps and drags. configItemModel
 * stores the day, works out colours and note from today's date and the chosen range, and hands the
 * colours to setColors, so a reused cell shows nothing of its previous day. Press, move and
 * release share m_pressed and m_dragging: a press may become a tap, enough vertical movement turns
 * it into a drag for good, and release reports the stored day only when no drag took place.
 */
#include "ECCalendarCollectionViewCell.h"

#include "ECControlsStyle.h"
#include "QNClock.h"

#include <QLabel>
#include <QMouseEvent>

ECCalendarCollectionViewCell::ECCalendarCollectionViewCell(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECControlsStyle::systemFont(15));
    m_noteLabel = new QLabel(this);
    m_noteLabel->setAlignment(Qt::AlignCenter);
    m_noteLabel->setTextFormat(Qt::PlainText);
    m_noteLabel->setFont(ECControlsStyle::systemFont(10));
    // Taps land on the cell, not on its labels.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noteLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QColor white = ECControlsStyle::hex(ECControlsStyle::kWhiteHex);
    setColors(white, ECControlsStyle::hex(ECControlsStyle::kBlackHex), white);
}

QColor ECCalendarCollectionViewCell::backgroundColor() const { return palette().color(QPalette::Window); }

// The background goes into the cell's own Window role, which is painted because the constructor
// turned on auto fill. The labels get separate palettes so that number and note can differ in
// colour.
void ECCalendarCollectionViewCell::setColors(const QColor &background, const QColor &number, const QColor &note)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    QPalette t = m_titleLabel->palette();
    t.setColor(QPalette::WindowText, number);
    m_titleLabel->setPalette(t);
    QPalette n = m_noteLabel->palette();
    n.setColor(QPalette::WindowText, note);
    m_noteLabel->setPalette(n);
}

void ECCalendarCollectionViewCell::configItemModel(const ECCalendarDayModel &model,
                                                   const std::optional<QDateTime> &startDate,
                                                   const std::optional<QDateTime> &endDate)
{
    using namespace ECControlsStyle;
    m_model = model;
    m_titleLabel->setText(model.title);
    QColor background = hex(kWhiteHex);
    QColor number = hex(kBlackHex);
    QColor note = hex(kWhiteHex);
    QString noteText;
    // Today is handled before the range so that the range can override it. A today that is also
    // the first day reads "起始", while a today inside the range keeps its note "今天" on the range's
    // tint.
    if (model.curDate && model.curDate->date() == QNClock::now().toLocalTime().date()) {
        noteText = QStringLiteral("今天");
        background = hex(kTodayHex);
        note = hex(kBlackHex);
    }
    switch (ECCalendarHelper::compareDate(model.curDate, startDate, endDate)) {
    case ECCalendarHelper::Start:
    case ECCalendarHelper::End: {
        const bool start = ECCalendarHelper::compareDate(model.curDate, startDate, endDate) == ECCalendarHelper::Start;
        background = theme(kMainOneId);
        number = hex(kWhiteHex);
        note = hex(kWhiteHex);
        noteText = start ? QStringLiteral("起始") : QStringLiteral("结束");
        break;
    }
    case ECCalendarHelper::Inside: {
        // Translucent over the white grid behind the cell.
        background = theme(kMainOneId);
        background.setAlphaF(0.1f);
        number = hex(kBlackHex);
        break;
    }
    default:
        break;
    }
    m_noteLabel->setText(noteText);
    setColors(background, number, note);
}

void ECCalendarCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The note sits 4 pixels above the bottom and is 12 high. In a cell 50 high it starts at 34,
    // and the number gets the space from 0 to 32.
    const int noteTop = height() - 4 - 12;
    m_noteLabel->setGeometry(0, noteTop, width(), 12);
    m_titleLabel->setGeometry(0, 0, width(), qMax(0, noteTop - 2));
}

void ECCalendarCollectionViewCell::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragging = false;
    m_pressGlobal = event->globalPosition();
    if (dragBegan)
        dragBegan();
    event->accept();
}

void ECCalendarCollectionViewCell::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // Distance is taken in global coordinates because the cell moves with the grid while it is
    // dragged, which would distort a local position.
    const double dy = event->globalPosition().y() - m_pressGlobal.y();
    // A press that moves less than a few points is still a tap.
    if (!m_dragging && qAbs(dy) < 6)
        return;
    m_dragging = true;
    if (dragMoved)
        dragMoved(dy);
    event->accept();
}

void ECCalendarCollectionViewCell::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // The callback receives a reference to m_model, which configItemModel overwrites when the
    // callback causes a redraw.
    if (m_pressed && !m_dragging && inside && tapped)
        tapped(m_model);
    m_pressed = false;
    m_dragging = false;
    event->accept();
}

#include "moc_ECCalendarCollectionViewCell.cpp"

/*
 * Shows a month as a title over a grid of day cells, seven to a row. Setting a model fills
 * existing cells, adds those that are lacking and hides the surplus, so m_cells can be longer than
 * the day list. Taps travel from the cell's tapBlock to m_block with the cell's index.
 */
#include "QNCalendarView.h"

#include "PZThemeManager.h"
#include "QNCalendarCell.h"
#include "QNCalendarStyle.h"

#include <QLabel>
#include <QPointer>

QNCalendarView::QNCalendarView(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QNCalendarView { background: white; }"));
    m_title->setFont(QNCalendarStyle::font(true, 15));
    m_title->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QString::fromLatin1(QNCalendarStyle::kTitleColorId)));
    m_title->setPalette(pal);
}

void QNCalendarView::setUpWithCalendarModel(const QNCalendarModelPtr &model)
{
    m_model = model;
    m_title->setText(model ? QStringLiteral("%1年%2月").arg(model->year()).arg(model->month(), 2, 10, QLatin1Char('0'))
                           : QString());
    const qsizetype count = model ? model->dayList.size() : 0;
    while (m_cells.size() < count) {
        auto *cell = new QNCalendarCell(this);
        // The index is fixed for the cell's life, which holds because cells are only appended. The
        // model is looked up at the tap, so a reused cell answers for the month now shown.
        const qint64 index = m_cells.size();
        QPointer<QNCalendarView> self(this);
        cell->tapBlock = [self, index] {
            if (!self || !self->m_model || index >= self->m_model->dayList.size())
                return;
            // Fillers are not days.
            if (self->m_model->dayList.at(index)->day == 0)
                return;
            if (self->m_block)
                self->m_block(index);
        };
        m_cells.append(cell);
    }
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        QNCalendarCell *cell = m_cells.at(i);
        if (i < count) {
            cell->setUpDayModel(model->dayList.at(i));
            cell->show();
        } else {
            // Surplus cells stay for a longer month: going from 35 entries to 28 hides the last 7.
            cell->hide();
        }
    }
    // New cells have no place yet, and no resize event need follow a change of model.
    layoutCells();
}

double QNCalendarView::calculatorViewHeight() const
{
    // The title band of 40 is not included, so a row's height has to add it. Five week rows at 350
    // wide give about 229.
    const double side = (width() - 2 * QNCalendarStyle::kGridSideInset) / 7.0;
    return (m_model ? m_model->calendarLineNum() : 0) * side;
}

QNCalendarCell *QNCalendarView::cellAt(qint64 itemIndex) const
{
    // Hidden surplus cells are not handed out, hence the check against the day list as well.
    if (!m_model || itemIndex < 0 || itemIndex >= m_model->dayList.size() || itemIndex >= m_cells.size())
        return nullptr;
    return m_cells.at(itemIndex);
}

void QNCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void QNCalendarView::layoutCells()
{
    const double inset = QNCalendarStyle::kGridSideInset;
    m_title->setGeometry(int(inset), 0, width() - int(2 * inset), int(QNCalendarStyle::kTitleBand));
    const double side = (width() - 2 * inset) / 7.0;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const double x = inset + double(i % 7) * side;
        const double y = QNCalendarStyle::kTitleBand + double(i / 7) * side;
        // Width and height are differences of truncated edges, so neighbours meet without gaps. At
        // 350 wide the second cell runs from 60 to 106, where the third begins.
        m_cells.at(i)->setGeometry(int(x), int(y), int(x + side) - int(x), int(y + side) - int(y));
    }
}

#include "moc_QNCalendarView.cpp"

/*
 * Builds and paints the page's header and its task rows. In the header a tap changes the stored
 * state first, repaints from it and then calls the owner's callback, so the paint functions read
 * nothing but the fields. A row copies its model's texts into labels, makes one small view for
 * each figure and places them all by arithmetic from the content width. Nothing here watches a
 * model, so a changed one has to be set again to show.
 */
#include "ECTaskStatisticalViews.h"

#include "ECTaskStatisticalStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

namespace {
QLabel *tsLabel(QWidget *parent, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ECTaskStatisticalStyle::setTextColor(label, colour);
    return label;
}
} // namespace

ECTaskStatisticalHeaderView::ECTaskStatisticalHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    ECTaskStatisticalStyle::setBackground(this, ECTaskStatisticalStyle::white());
    m_dataButton = new QPushButton(this);
    m_dataButton->setObjectName(QStringLiteral("dataButton"));
    m_dataButton->setFlat(true);
    m_dataButton->setFont(ECTaskStatisticalStyle::numberFont(18));
    m_dataButton->setLayoutDirection(Qt::RightToLeft); // the arrow right of the text
    m_dataButton->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; }"));
    ECTaskStatisticalStyle::setTextColor(m_dataButton, ECTaskStatisticalStyle::mainThree());
    auto makeStatus = [this](const QString &title) {
        auto *button = new QPushButton(title, this);
        button->setFlat(true);
        button->setFont(ECTaskStatisticalStyle::systemFont(ECTaskStatisticalStyle::kStatusFontSize));
        return button;
    };
    // These buttons must exist before paintDate and paintStatus below, which use the pointers
    // without a check. The two paint calls draw the fields' starting values, arrow down and "已结束"
    // chosen, without calling the owner.
    m_ongoingButton = makeStatus(QStringLiteral("进行中"));
    m_endedButton = makeStatus(QStringLiteral("已结束"));
    connect(m_dataButton, &QPushButton::clicked, this, [this] { dateTapped(); });
    connect(m_ongoingButton, &QPushButton::clicked, this, [this] { statusTapped(2); });
    connect(m_endedButton, &QPushButton::clicked, this, [this] { statusTapped(1); });
    paintDate();
    paintStatus();
}

void ECTaskStatisticalHeaderView::setSeleterTimeStr(const QString &text)
{
    m_seleterTimeStr = text;
    m_dataButton->setText(text);
}

// A toggle of which just one half is reported: the tap that selects turns the arrow up and calls
// dateBtnClick, the next tap turns it down and calls nothing.
void ECTaskStatisticalHeaderView::dateTapped()
{
    m_dateSelected = !m_dateSelected;
    paintDate();
    if (m_dateSelected && dateBtnClick)
        dateBtnClick();
}

void ECTaskStatisticalHeaderView::dateBtnUnSelect()
{
    m_dateSelected = false;
    paintDate();
}

void ECTaskStatisticalHeaderView::statusTapped(quint64 status)
{
    // A tap on the chosen status ends here, so stateBtnClick runs on a change alone and the owner
    // does not load the same list twice for it.
    if (status == m_status)
        return;
    // Stored and painted before the callback, so an owner that asks selectedStatus() inside it
    // gets the new status.
    m_status = status;
    paintStatus();
    if (stateBtnClick)
        stateBtnClick(status);
}

void ECTaskStatisticalHeaderView::paintDate()
{
    const QString arrow = m_dateSelected ? QStringLiteral("EC_marketing_task_up_arrow")
                                         : QStringLiteral("EC_marketing_task_down_arrow");
    m_dataButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(arrow))));
}

// Both buttons are repainted from m_status on each call, which keeps them from looking chosen
// together.
void ECTaskStatisticalHeaderView::paintStatus()
{
    const auto paint = [](QPushButton *button, bool selected) {
        const QColor ground = selected ? ECTaskStatisticalStyle::mainOne() : ECTaskStatisticalStyle::assistSex();
        const QColor text = selected ? ECTaskStatisticalStyle::white() : ECTaskStatisticalStyle::mainThree();
        // The radius of 13 is half of kStatusHeight (26) and gives round ends; change the two
        // together. The sheet is replaced as a whole, so a rule added elsewhere to these buttons
        // would be lost at the next switch.
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 13px; background: %1; color: %2; }")
                                  .arg(ground.name(), text.name()));
    };
    paint(m_ongoingButton, m_status == 2);
    paint(m_endedButton, m_status == 1);
}

void ECTaskStatisticalHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // Room for "MM月dd日" and its arrow in the numeric face.
    m_dataButton->setGeometry(15, 13, 130, 24);
    // Both are placed from the right edge: at a width of 375 "进行中" spans 225 to 290 and "已结束" 295
    // to 360, leaving a gap of 5 and a margin of 15.
    m_ongoingButton->setGeometry(w - 150, 12, ECTaskStatisticalStyle::kStatusWidth, ECTaskStatisticalStyle::kStatusHeight);
    m_endedButton->setGeometry(w - 80, 12, ECTaskStatisticalStyle::kStatusWidth, ECTaskStatisticalStyle::kStatusHeight);
}

ECTaskStatisticalCellSubView::ECTaskStatisticalCellSubView(QWidget *parent) : QWidget(parent)
{
    m_title = tsLabel(this, ECTaskStatisticalStyle::systemFont(13), ECTaskStatisticalStyle::figureTitle());
    m_title->setGeometry(0, 0, 55, 20);
    m_title->setText(QStringLiteral("待访人数"));
    m_content = tsLabel(this, ECTaskStatisticalStyle::numberFont(15), ECTaskStatisticalStyle::mainThree());
    m_content->setGeometry(60, 0, 70, 20);
    m_content->setText(QStringLiteral("10%"));
}

void ECTaskStatisticalCellSubView::setCellModel(const ECTaskStaticalCellModel &model)
{
    m_title->setText(model.title);
    m_content->setText(model.value);
    placeContent();
}

void ECTaskStatisticalCellSubView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void ECTaskStatisticalCellSubView::placeContent()
{
    // At least 70 wide; the server's longer figures take the rest of the column.
    m_content->setGeometry(60, 0, qMax(70, width() - 60), 20);
}

ECTaskStatisticalCell::ECTaskStatisticalCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_card = new QWidget(content);
    m_card->setAutoFillBackground(true);
    ECTaskStatisticalStyle::setBackground(m_card, ECTaskStatisticalStyle::white());
    m_title = tsLabel(m_card, ECTaskStatisticalStyle::systemFont(16, true), ECTaskStatisticalStyle::titleText());
    m_date = tsLabel(m_card, ECTaskStatisticalStyle::systemFont(12), ECTaskStatisticalStyle::detailText());
    m_progress = tsLabel(m_card, ECTaskStatisticalStyle::systemFont(13), ECTaskStatisticalStyle::mainOne());
    m_itemBg = new QWidget(m_card);
}

// Refills the row for a new or reused cell. A null model empties the texts, leaves the date label
// with its prefix alone and removes the figures.
void ECTaskStatisticalCell::setCellModel(const ECTaskStaticalModelPtr &model)
{
    m_model = model;
    m_title->setText(model ? model->taskName : QString());
    m_date->setText(QStringLiteral("任务时间:%1").arg(model ? model->taskTime : QString()));
    m_progress->setText(model ? model->taskCompleteDesc : QString());
    // The old figure views are deleted at once, not later, so the list must be cleared before
    // layoutParts walks it; otherwise it would hold dangling pointers.
    qDeleteAll(m_figures);
    m_figures.clear();
    if (model) {
        for (const ECTaskStaticalCellModel &figure : model->data) {
            auto *view = new ECTaskStatisticalCellSubView(m_itemBg);
            view->setCellModel(figure);
            // A child added to a parent that is already on screen stays hidden until it is shown,
            // which is the case when a visible row gets a new model.
            view->show();
            m_figures.append(view);
        }
    }
    // The new figure views have no place yet, and an unchanged row size brings no resize event to
    // give them one.
    layoutParts();
}

void ECTaskStatisticalCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECTaskStatisticalCell::layoutParts()
{
    const int w = contentView()->width();
    // The card's height comes from kRowHeight and not from the cell, so the table's rows must be
    // that high. The 10 left above the card makes the gap between rows.
    m_card->setGeometry(10, 10, qMax(0, w - 20), ECTaskStatisticalStyle::kRowHeight - 10);
    const int inner = m_card->width() - 30;
    m_title->setGeometry(15, 12, inner, 22);
    m_date->setGeometry(15, 36, inner, 18);
    m_progress->setGeometry(15, 56, inner, 18);
    m_itemBg->setGeometry(5, 76, qMax(0, m_card->width() - 10), m_card->height() - 80);
    const int half = m_itemBg->width() / 2;
    // Figures fill the grid row by row: even indexes go left, odd ones right. In a row 375 wide
    // the grid is 345 by 105 and half is 172, so index 3 lands at x 192, y 50. Rows start at y 15,
    // 50 and 85, and with a height of 20 the third ends at 105, so six figures fill the grid's
    // height.
    for (qsizetype i = 0; i < m_figures.size(); ++i) {
        const int x = 10 + (10 + half) * int(i % 2);
        const int y = 15 + 35 * int(i / 2);
        m_figures.at(i)->setGeometry(x, y, half, 20);
    }
}

#include "moc_ECTaskStatisticalViews.cpp"

/*
 * Shows one task model in a fixed set of labels and a bar, built once in the constructor and
 * refilled for each model. dataFill turns the model into texts and a bar value, while resizeEvent
 * places the widgets from the width alone, so neither depends on the other having run. The title
 * is highlighted while it is filled, so searchKey has to be set before the model.
 */
#include "ECMarketingTaskingCell.h"

#include "QNMarkup.h"

#include "ECCusmainStyle.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QProgressBar>

ECMarketingTaskingCell::ECMarketingTaskingCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_taskTitleLabel = new QNMarkupLabel(content);
    m_taskTitleLabel->setFont(ECCusmainStyle::systemFont(16, true));
    ECCusmainStyle::setTextColor(m_taskTitleLabel, ECCusmainStyle::hex(ECCusmainStyle::kTitleHex));
    // The count in its own face and colour: the composed rules keep the span's font family.
    m_surplusLabel = new QNMarkupLabel(QNMarkup::composedRules(), content);
    m_surplusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_surplusLabel->setFont(ECCusmainStyle::systemFont(13));
    m_taskContentLabel = new QLabel(content);
    // Plain text keeps markup characters in a task's text literal, so this label needs no
    // escaping.
    m_taskContentLabel->setTextFormat(Qt::PlainText);
    m_taskContentLabel->setFont(ECCusmainStyle::systemFont(13));
    ECCusmainStyle::setTextColor(m_taskContentLabel, ECCusmainStyle::hex(ECCusmainStyle::kContentHex));
    m_timeLabel = new QLabel(content);
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(ECCusmainStyle::systemFont(12));
    ECCusmainStyle::setTextColor(m_timeLabel, ECCusmainStyle::theme(ECCusmainStyle::kMainFourId));
    m_progressView = new QProgressBar(content);
    m_progressView->setRange(0, kProgressSteps);
    m_progressView->setTextVisible(false);
    m_progressView->setFixedHeight(4);
    m_progressView->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 2px; }"
                                                 "QProgressBar::chunk { background: %2; border-radius: 2px; }")
                                      .arg(ECCusmainStyle::hex(ECCusmainStyle::kLineHex).name(),
                                           ECCusmainStyle::hex(ECCusmainStyle::kKeyHex).name()));
    // The search goes through the whole content view, so a widget added above this loop also lets
    // the mouse through to the cell, while one added below it would not.
    for (QWidget *child : content->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECMarketingTaskingCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks no type: the table must hand this cell ECMarketingTaskModel objects. A null
    // model leaves the previous content in place.
    const auto task = std::static_pointer_cast<ECMarketingTaskModel>(model);
    if (!task)
        return;
    m_taskTitleLabel->setText(ECCusmainStyle::highlightedMarkup(task->title, searchKey));
    const QString number = QString::number(task->unperformedQuantity);
    // The three values go in with one arg call, so a percent sign in the unit is not taken for a
    // placeholder. The unit is escaped because it lands inside markup.
    m_surplusLabel->setText(
        QStringLiteral("还剩 <span style=\"font-family:'DINAlternate-Bold'; font-weight:bold; font-size:15px; color:%1;\">%2</span> %3")
            .arg(ECCusmainStyle::hex(ECCusmainStyle::kSurplusHex).name(), number, task->questIndexUnit.toHtmlEscaped()));
    m_timeLabel->setText(task->cyclicQuestTime);
    m_taskContentLabel->setText(QStringLiteral("任务：%1").arg(task->questIndexText()));
    // The share is cut, not rounded, to thousandths: 0.4567 becomes 456. QProgressBar ignores a
    // value outside its range, so progress() has to stay between 0 and 1.
    m_progressView->setValue(int(task->progress() * kProgressSteps));
}

void ECMarketingTaskingCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    // Title and count share a row without overlapping: at a width of 375 the title ends at 15 +
    // 235 = 250, where the count begins, and the count ends 15 before the right edge.
    m_taskTitleLabel->setGeometry(15, 12, w - 140, 24);
    m_surplusLabel->setGeometry(w - 125, 12, 110, 24);
    m_taskContentLabel->setGeometry(15, 42, w - 30, 18);
    m_progressView->setGeometry(15, 66, w - 30, 4);
    m_timeLabel->setGeometry(15, 76, w - 30, 18);
}

#include "moc_ECMarketingTaskingCell.cpp"

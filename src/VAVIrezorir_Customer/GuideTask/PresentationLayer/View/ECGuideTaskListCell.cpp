#include "ECGuideTaskListCell.h"

#include "ECGuideTaskStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// The row's progress bar: a rounded track with the completed share filled.
class GtcProgressBar : public QWidget
{
public:
    using QWidget::QWidget;
    double fill = 0;
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF track = rect();
        const double radius = track.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ECGuideTaskStyle::hex(ECGuideTaskStyle::kBarTrackColor));
        painter.drawRoundedRect(track, radius, radius);
        if (fill <= 0)
            return;
        QRectF done = track;
        done.setWidth(track.width() * std::min(fill, 1.0));
        painter.setBrush(colour);
        painter.drawRoundedRect(done, radius, radius);
    }
};

// Rows whose timer was started, for the tests' tick.
QList<QPointer<ECGuideTaskListCell>> &gtcStartedRows()
{
    static QList<QPointer<ECGuideTaskListCell>> rows;
    return rows;
}

// The button draws itself: a style sheet of its own would be re-applied on every state change
// of a reused row.
// The role that holds a label's colour for an ended task.
constexpr QPalette::ColorRole kGtcEndedRole = QPalette::BrightText;

void gtcTextColours(QLabel *label, const QColor &running, const QColor &ended)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, running);
    palette.setColor(kGtcEndedRole, ended);
    label->setPalette(palette);
}

// The row's round button: its colour follows the task's state, its text is white.
class GtcFinishButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QRectF box(rect());
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};
} // namespace

ECGuideTaskListCell::ECGuideTaskListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_customerView(new QWidget(m_card))
    , m_tagLabel(new QLabel(m_customerView))
    , m_titleLabel(new QLabel(m_card))
    , m_timeLabel(new QLabel(m_card))
    , m_progressTitleLabel(new QLabel(m_card))
    , m_progressLabel(new QLabel(m_card))
    , m_progressView(new GtcProgressBar(m_card))
    , m_finishButton(new GtcFinishButton(m_card))
{
    setShowsSeparator(false);
    const QColor page = ECGuideTaskStyle::theme(ECGuideTaskStyle::kPageTheme);
    // The page around the list paints its background through a style sheet, which reaches every
    // widget inside: the row's own backgrounds have to be style sheets too, to win over it.
    ECGuideTaskStyle::paint(this, page);
    ECGuideTaskStyle::paint(contentView(), page);
    ECGuideTaskStyle::paint(m_card, Qt::white);
    m_customerView->setAttribute(Qt::WA_StyledBackground);
    m_customerView->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 3px;")
                                      .arg(ECGuideTaskStyle::hex(ECGuideTaskStyle::kTagBackground).name()));
    for (QLabel *label : {m_tagLabel, m_titleLabel, m_timeLabel, m_progressTitleLabel, m_progressLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Under the row's style sheets a label draws in its palette's colour only with a role of
        // its own.
        label->setForegroundRole(QPalette::WindowText);
    }
    m_tagLabel->setFont(ECGuideTaskStyle::font(11));
    m_tagLabel->setAlignment(Qt::AlignCenter);
    ECGuideTaskStyle::textColour(m_tagLabel, ECGuideTaskStyle::hex(ECGuideTaskStyle::kTagText));
    const QColor grey = ECGuideTaskStyle::theme(ECGuideTaskStyle::kGreyTheme);
    const QColor endedCaption = ECGuideTaskStyle::hex(ECGuideTaskStyle::kEndedCaptionColor);
    gtcTextColours(m_titleLabel, Qt::black, grey);
    gtcTextColours(m_progressTitleLabel, grey, endedCaption);
    gtcTextColours(m_progressLabel, grey, endedCaption);
    m_titleLabel->setFont(ECGuideTaskStyle::font(16, true));
    m_timeLabel->setFont(ECGuideTaskStyle::font(12));
    ECGuideTaskStyle::textColour(m_timeLabel, ECGuideTaskStyle::theme(ECGuideTaskStyle::kGreyTheme));
    m_progressTitleLabel->setFont(ECGuideTaskStyle::font(12));
    m_progressTitleLabel->setText(QStringLiteral("完成进度"));
    m_progressLabel->setFont(ECGuideTaskStyle::font(12));
    m_finishButton->setFont(ECGuideTaskStyle::font(14));
    m_finishButton->setCursor(Qt::PointingHandCursor);
    m_finishButton->setFocusPolicy(Qt::NoFocus);
    connect(m_finishButton, &QPushButton::clicked, this, &ECGuideTaskListCell::gotoDetailAction);
}

ECGuideTaskListCell::~ECGuideTaskListCell()
{
    if (m_timer)
        m_timer->stop();
    gtcStartedRows().removeAll(QPointer<ECGuideTaskListCell>(this));
}

double ECGuideTaskListCell::progressFill() const { return static_cast<GtcProgressBar *>(m_progressView)->fill; }
QColor ECGuideTaskListCell::progressColour() const { return static_cast<GtcProgressBar *>(m_progressView)->colour; }

void ECGuideTaskListCell::dataFill(const QNBaseModelPtr &model)
{
    m_listModel = std::static_pointer_cast<ECGuideTaskListModel>(model);
    if (!m_listModel)
        return;
    const ECGuideTaskListModel &task = *m_listModel;
    startTimerIfNeeded();

    m_tagLabel->setText(task.customerDataRangeDesc);
    m_customerView->setVisible(!task.customerDataRangeDesc.isEmpty());
    m_titleLabel->setText(task.title);
    m_timeLabel->setText(task.timeStr);
    m_progressLabel->setText(task.completionQuantityDesc);

    const bool ended = task.progressStatus == ECGuideTaskListModel::kStatusEnded;
    auto *bar = static_cast<GtcProgressBar *>(m_progressView);
    // A row refilled with an equal task repaints nothing.
    if (const double fill = std::clamp(task.completionRate, 0.0, 1.0); bar->fill != fill) {
        bar->fill = fill;
        bar->update();
    }
    // Colours and style sheets are costly to apply: a reused row changes them only when its
    // state changes.
    if (!m_styledEnded || *m_styledEnded != ended) {
        m_styledEnded = ended;
        // Each label holds both colours; a state change only picks the role.
        const QPalette::ColorRole role = ended ? kGtcEndedRole : QPalette::WindowText;
        for (QLabel *label : {m_titleLabel, m_progressTitleLabel, m_progressLabel})
            label->setForegroundRole(role);
        bar->colour = ended ? ECGuideTaskStyle::hex(ECGuideTaskStyle::kEndedBarColor)
                            : ECGuideTaskStyle::theme(ECGuideTaskStyle::kMainTheme);
        m_buttonColour = ended ? ECGuideTaskStyle::hex(ECGuideTaskStyle::kEndedButtonColor)
                               : ECGuideTaskStyle::theme(ECGuideTaskStyle::kMainTheme);
        static_cast<GtcFinishButton *>(m_finishButton)->colour = m_buttonColour;
        m_finishButton->update();
        bar->update();
    }
    if (!ended)
        m_finishButton->setText(QStringLiteral("去完成"));
    else if (task.questStatus == ECGuideTaskListModel::kQuestCompleted)
        m_finishButton->setText(QStringLiteral("已完成"));
    else
        m_finishButton->setText(QStringLiteral("已结束"));
    m_finishButton->setEnabled(!ended);
    layoutViews();
}

void ECGuideTaskListCell::startTimerIfNeeded()
{
    if (!m_listModel || !m_listModel->isNeedRefreshTime || m_hasResume)
        return;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(kTickIntervalMs);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &ECGuideTaskListCell::getTimeStr);
    }
    m_hasResume = true;
    m_timer->start();
    gtcStartedRows().append(this);
    // The first tick comes at once, after the filling that started it.
    QPointer<ECGuideTaskListCell> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->getTimeStr();
        },
        Qt::QueuedConnection);
}

void ECGuideTaskListCell::getTimeStr()
{
    // Whatever task the row shows now: a reused row may have been filled with another.
    if (m_listModel && m_listModel->refreshTimeStr())
        m_timeLabel->setText(m_listModel->timeStr);
}

void ECGuideTaskListCell::tickAllForTesting()
{
    const QList<QPointer<ECGuideTaskListCell>> rows = gtcStartedRows();
    for (const QPointer<ECGuideTaskListCell> &row : rows) {
        if (row && row->m_timer && row->m_timer->isActive())
            row->getTimeStr();
    }
}

int ECGuideTaskListCell::runningTimers()
{
    int running = 0;
    for (const QPointer<ECGuideTaskListCell> &row : std::as_const(gtcStartedRows()))
        running += row && row->m_timer && row->m_timer->isActive() ? 1 : 0;
    return running;
}

void ECGuideTaskListCell::gotoDetailAction()
{
    if (!m_listModel)
        return;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {}, {{QStringLiteral("action"), QStringLiteral("cellCallBack")}, {QStringLiteral("model"), QVariant::fromValue(m_listModel)}});
}

void ECGuideTaskListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECGuideTaskListCell::layoutViews()
{
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int cardWidth = std::max(0, w - 24);
    m_card->setGeometry(12, 10, cardWidth, int(ECGuideTaskStyle::kRowHeight) - 10);
    int titleLeft = 15;
    if (m_customerView->isVisibleTo(m_card)) {
        // Measuring text is the costly part of laying out a reused row: a tag text is measured once.
        if (m_measuredTag != m_tagLabel->text()) {
            m_measuredTag = m_tagLabel->text();
            m_measuredTagWidth = m_tagLabel->fontMetrics().horizontalAdvance(m_measuredTag);
        }
        const int tagWidth = m_measuredTagWidth + 10;
        m_customerView->setGeometry(15, 16, tagWidth, 18);
        m_tagLabel->setGeometry(0, 0, tagWidth, 18);
        titleLeft = 15 + tagWidth + 6;
    }
    m_titleLabel->setGeometry(titleLeft, 12, std::max(0, cardWidth - titleLeft - 15), 26);
    m_timeLabel->setGeometry(15, 42, std::max(0, cardWidth - 30), 18);
    const int buttonWidth = 80;
    m_finishButton->setGeometry(cardWidth - 15 - buttonWidth, 66, buttonWidth, 30);
    if (m_captionWidth < 0)
        m_captionWidth = m_progressTitleLabel->fontMetrics().horizontalAdvance(m_progressTitleLabel->text());
    const int captionWidth = m_captionWidth + 6;
    m_progressTitleLabel->setGeometry(15, 64, captionWidth, 18);
    m_progressLabel->setGeometry(15 + captionWidth, 64, std::max(0, cardWidth - 30 - buttonWidth - captionWidth), 18);
    m_progressView->setGeometry(15, 88, std::max(0, cardWidth - 30 - buttonWidth - 20), 6);
}

#include "moc_ECGuideTaskListCell.cpp"

/*
 * Takes the pill from request to tap: the factory hides it and asks the view model for data,
 * success shows it with the progress text, and a tap hands the kept answer to a new pop-up.
 * setUpWithProgressTitle sizes the pill from its two labels, and place holds it at a set distance
 * from the parent's bottom edge. place does nothing until makeConstraintsWithBottomDis has set a
 * distance and the pill has a parent.
 */
#include "ECTaskProgressView.h"

#include "ECTaskProgressPopController.h"
#include "PZThemeManager.h"
#include "QNSVP.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int kPillLeft = 10;
constexpr int kPillPadding = 12;
} // namespace

ECTaskProgressView *ECTaskProgressView::taskProgressViewWithCyclicQuestId(const QString &cyclicQuestId)
{
    auto *view = new ECTaskProgressView;
    // An explicit hide keeps Qt from showing the pill together with its parent when the page
    // appears.
    view->hide();
    view->reqeustData(cyclicQuestId);
    return view;
}

ECTaskProgressView::ECTaskProgressView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_titleLabel = new QLabel(QStringLiteral("任务"), this);
    m_progressLabel = new QLabel(this);
    m_progressLabel->setTextFormat(Qt::PlainText);
    for (QLabel *label : {m_titleLabel, m_progressLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    setUpWithProgressTitle(QString());
}

ECTaskProgressView::~ECTaskProgressView() = default;

ECTaskProgressViewModel *ECTaskProgressView::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskProgressViewModel>(nullptr);
    return m_viewModel.get();
}

void ECTaskProgressView::reqeustData(const QString &cyclicQuestId)
{
    // An empty id does not overwrite one set earlier on the view model.
    if (!cyclicQuestId.isEmpty())
        viewModel()->cyclicQuestId = cyclicQuestId;
    // The answer may arrive after the page has deleted the pill; the guarded pointer is then null
    // and the success block does nothing.
    QPointer<ECTaskProgressView> pill(this);
    viewModel()->requestProgressPopDataWithSuccessBlock(
        [pill](const ECTaskProgressPopModel *) {
            if (!pill)
                return;
            pill->show();
            // The text is read from popModel and not from the block's argument, which is null
            // after a fresh request.
            pill->setUpWithProgressTitle(pill->viewModel()->popModel->completionQuantityDesc());
        },
        [](const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); });
}

void ECTaskProgressView::setUpWithProgressTitle(const QString &title)
{
    if (!title.isEmpty()) {
        m_titleLabelRCon = 5;
        m_progressLabel->setText(title);
        m_progressLabelRCon = 3.5;
    } else {
        m_titleLabelRCon = 2;
        m_progressLabel->clear();
        m_progressLabelRCon = 0;
    }
    // Both labels must take the size of their new texts before the widths are read. With a title
    // 28 wide and progress 60 wide, the progress starts at 12 + 28 + 5 = 45 and the pill is 12 +
    // 28 + 5 + 60 + 3 + 12 = 120 wide, the gap of 3.5 being cut to 3. Without progress it is 12 +
    // 28 + 2 + 12 = 54.
    m_titleLabel->adjustSize();
    m_progressLabel->adjustSize();
    const int titleWidth = m_titleLabel->width();
    const int progressWidth = title.isEmpty() ? 0 : m_progressLabel->width();
    m_titleLabel->move(kPillPadding, (int(kHeight) - m_titleLabel->height()) / 2);
    m_progressLabel->move(kPillPadding + titleWidth + int(m_titleLabelRCon), (int(kHeight) - m_progressLabel->height()) / 2);
    // The width follows the content: padding, title, its gap, progress, its gap, padding.
    resize(kPillPadding + titleWidth + int(m_titleLabelRCon) + progressWidth + int(m_progressLabelRCon) + kPillPadding,
           int(kHeight));
    place();
}

void ECTaskProgressView::makeConstraintsWithBottomDis(double distance)
{
    m_bottomDis = distance;
    // The pill needs its parent before this call, or no filter is installed and later resizes go
    // unnoticed. Calling again with the same parent does not double the filter.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    place();
}

void ECTaskProgressView::place()
{
    if (m_bottomDis < 0 || !parentWidget())
        return;
    // In a parent 667 high with a distance of 49, the top edge is at 667 - 49 - 35 = 583. Raising
    // keeps the pill above its siblings.
    move(kPillLeft, parentWidget()->height() - int(m_bottomDis) - int(kHeight));
    raise();
}

bool ECTaskProgressView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ECTaskProgressView::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so a
    // release outside the pill is not a tap.
    if (rect().contains(event->position().toPoint()))
        tapAction();
}

void ECTaskProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    // Corner radius half the height: a pill.
    painter.drawRoundedRect(rect(), kHeight / 2, kHeight / 2);
}

void ECTaskProgressView::tapAction()
{
    // Without a kept answer the pop-up opens with the default headings and two empty lists.
    auto *pop = ECTaskProgressPopController::taskProgressPopWith(viewModel()->popModel.value_or(ECTaskProgressPopModel()));
    pop->show();
}

#include "moc_ECTaskProgressView.cpp"

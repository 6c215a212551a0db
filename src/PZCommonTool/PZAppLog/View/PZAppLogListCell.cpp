#include "PZAppLogListCell.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "QNTableView.h"

#include <QLabel>
#include <QPainter>

namespace {
QLabel *appLogListLabel(QWidget *parent, int size, const char *colour)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText); // recorded server text, never markup
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, pz_app_log_colorWithHexString(QLatin1String(colour)));
    label->setPalette(palette);
    // Inside a table the label sits on the list's base colour and would draw in its text role.
    label->setForegroundRole(QPalette::WindowText);
    return label;
}
} // namespace

PZAppLogListCell::PZAppLogListCell(const QString &reuseIdentifier) : QNTableViewCell(CellStyle::Default, reuseIdentifier)
{
    m_statusView = new QWidget(contentView());
    m_statusView->installEventFilter(this);
    m_titleLabel = appLogListLabel(contentView(), 14, PZAppLogStyle::kText);
    m_apiLabel = appLogListLabel(contentView(), 13, PZAppLogStyle::kSecondary);
    m_statusLabel = appLogListLabel(contentView(), 13, PZAppLogStyle::kSecondary);
    m_timeLabel = appLogListLabel(contentView(), 13, PZAppLogStyle::kSecondary);
}

PZAppLogListCell *PZAppLogListCell::listCellWithTableView(QNTableView *tableView)
{
    const QString identifier = QStringLiteral("PZAppLogListCell");
    auto *cell = qobject_cast<PZAppLogListCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    return cell ? cell : new PZAppLogListCell(identifier);
}

void PZAppLogListCell::setUpWithModel(const PZAppLogLoadModel &model)
{
    m_statusColour = pz_app_log_colorWithHexString(QLatin1String(model.isSuccess ? PZAppLogStyle::kSuccess : PZAppLogStyle::kDelete));
    m_statusView->update();
    m_titleLabel->setProperty("fullText", model.path);
    m_apiLabel->setProperty("fullText", model.apiName.isEmpty() ? QStringLiteral("--") : model.apiName);
    m_statusLabel->setProperty("fullText", QStringLiteral("HTTP status: %1").arg(model.statusCode));
    m_timeLabel->setProperty("fullText", model.accurateTime);
    layoutRow();
}

bool PZAppLogListCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statusView && event->type() == QEvent::Paint) {
        QPainter painter(m_statusView);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_statusColour);
        painter.drawEllipse(m_statusView->rect());
        return true;
    }
    return QNTableViewCell::eventFilter(watched, event);
}

void PZAppLogListCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutRow();
}

void PZAppLogListCell::layoutRow()
{
    const int width = contentView()->width();
    m_statusView->setGeometry(8, 15, 8, 8);
    const int left = 8 + 8 + 8;
    const int labelWidth = qMax(0, width - 15 - left);
    m_titleLabel->setGeometry(left, 9, labelWidth, 20);
    m_apiLabel->setGeometry(left, 9 + 20 + 12, labelWidth, 16);
    m_statusLabel->setGeometry(left, 9 + 20 + 12 + 16, labelWidth, 16);
    m_timeLabel->setGeometry(left, 9 + 20 + 12 + 32, labelWidth, 16);
    // A long path or API name ends in an ellipsis rather than running out of its row.
    for (QLabel *label : {m_titleLabel, m_apiLabel, m_statusLabel, m_timeLabel})
        label->setText(label->fontMetrics().elidedText(label->property("fullText").toString(), Qt::ElideRight, labelWidth));
}

#include "moc_PZAppLogListCell.cpp"

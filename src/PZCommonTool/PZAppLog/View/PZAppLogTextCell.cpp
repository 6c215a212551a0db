#include "PZAppLogTextCell.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "QNButton.h"
#include "QNTableView.h"
#include "UIButton_Block.h"

#include <QImage>
#include <QLabel>

namespace {
constexpr int kAppLogTextInset = 15;
constexpr int kAppLogActionWidth = 72;
} // namespace

PZAppLogTextCell::PZAppLogTextCell(const QString &reuseIdentifier) : QNTableViewCell(CellStyle::Default, reuseIdentifier)
{
    m_titleLabel = new QLabel(contentView());
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    m_titleLabel->setTextFormat(Qt::PlainText); // host and day names come from folder names
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kText)));
    m_titleLabel->setPalette(palette);
    // Inside a table the label sits on the list's base colour and would draw in its text role.
    m_titleLabel->setForegroundRole(QPalette::WindowText);
}

PZAppLogTextCell *PZAppLogTextCell::textCellWithTableView(QNTableView *tableView)
{
    const QString identifier = QStringLiteral("PZAppLogTextCell");
    auto *cell = qobject_cast<PZAppLogTextCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    return cell ? cell : new PZAppLogTextCell(identifier);
}

void PZAppLogTextCell::setUpText(const QString &text) { m_titleLabel->setText(text); }

void PZAppLogTextCell::setRowActions(const QList<RowAction> &actions)
{
    qDeleteAll(m_actionButtons);
    m_actionButtons.clear();
    for (const RowAction &action : actions) {
        auto *button = new QNButton(contentView());
        button->setTitle(action.title, QNControlState::Normal);
        button->setTitleColor(Qt::white, QNControlState::Normal);
        QFont font;
        font.setPixelSize(15);
        button->setTitleFont(font);
        // The button paints its background image stretched over itself: one pixel of the colour.
        QImage fill(1, 1, QImage::Format_ARGB32);
        fill.fill(action.background);
        button->setBackgroundImage(fill, QNControlState::Normal);
        button->setObjectName(QStringLiteral("PZAppLogRowAction"));
        UIButton_Block::setActionBlock(button, [handler = action.handler](QAbstractButton *) {
            if (handler)
                handler();
        });
        button->show();
        m_actionButtons.append(button);
    }
    layoutRow();
}

void PZAppLogTextCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutRow();
}

void PZAppLogTextCell::layoutRow()
{
    const QRect content = contentView()->rect();
    int right = content.width();
    for (QNButton *button : m_actionButtons) {
        right -= kAppLogActionWidth;
        button->setGeometry(right, 0, kAppLogActionWidth, content.height());
        button->raise();
    }
    const int labelHeight = m_titleLabel->sizeHint().height();
    const int labelRight = m_actionButtons.isEmpty() ? content.width() - kAppLogTextInset : right - kAppLogTextInset;
    m_titleLabel->setGeometry(kAppLogTextInset, (content.height() - labelHeight) / 2,
                              qMax(0, labelRight - kAppLogTextInset), labelHeight);
}

#include "moc_PZAppLogTextCell.cpp"

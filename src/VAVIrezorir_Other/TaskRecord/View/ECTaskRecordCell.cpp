#include "ECTaskRecordCell.h"

#include "ECTaskRecordStyle.h"
#include "ECTaskRecordSubModel.h"
#include "QNDate.h"
#include "QNLine.h"
#include "QNString.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

void taskCellTextColor(QLabel *label, const QColor &color)
{
    // Inside a table's viewport labels draw with the Text role, elsewhere with WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

void taskCellBackground(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    view->setBackgroundRole(QPalette::Window);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

QLabel *taskCellLabel(QWidget *parent, const QFont &font, const char *colorId, Qt::Alignment alignment,
                  const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText); // server texts are never markup
    taskCellTextColor(label, ECTaskRecordStyle::theme(colorId));
    return label;
}

// The white card with rounded corners that clips what it holds.
class ECTaskRecordCardView : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(rect(), ECTaskRecordStyle::kCardRadius, ECTaskRecordStyle::kCardRadius);
        painter.fillPath(path, Qt::white);
    }
};

QString taskCellTextOrEmpty(const QString &text)
{
    return QNString::isEmpty(text) ? QString(QLatin1String("")) : text;
}
} // namespace

ECTaskRecordCell::ECTaskRecordCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECTaskRecordStyle;
    setShowsSeparator(false);
    QWidget *content = contentView();
    taskCellBackground(content, theme("kAssist_sex"));

    m_contentBG = new ECTaskRecordCardView(content);
    const Qt::Alignment left = Qt::AlignLeft;
    m_titleLabel = taskCellLabel(m_contentBG, semibold(13), "kMain_two", left);
    m_statusTitle = taskCellLabel(m_contentBG, semibold(13), "kMain_one", Qt::AlignRight);
    // Half-point separators: the screen's thinnest line, never a whole point.
    m_topLineView = new QNLineView(lineColor(), m_contentBG, 0.5);
    m_bizTypeTitle = taskCellLabel(m_contentBG, regular(12), "kAssist_four", left, QStringLiteral("所属业务"));
    m_bizTypeContent = taskCellLabel(m_contentBG, semibold(12), "kMain_three", left);
    m_createTimeTitle = taskCellLabel(m_contentBG, regular(12), "kAssist_four", left, QStringLiteral("发起时间"));
    m_createTimeContent = taskCellLabel(m_contentBG, semibold(12), "kMain_three", left);
    m_accountNameTitle = taskCellLabel(m_contentBG, regular(12), "kAssist_four", left, QStringLiteral("发起人"));
    m_accountNameContent = taskCellLabel(m_contentBG, semibold(12), "kMain_three", left);
    m_centerLineView = new QNLineView(lineColor(), m_contentBG, 0.5);
    m_centerLineView->hide();

    m_failListBtn = new QPushButton(QStringLiteral("失败明细"), m_contentBG);
    m_failListBtn->setFont(regular(15));
    m_failListBtn->setCursor(Qt::PointingHandCursor);
    const QString main = theme("kMain_one").name();
    m_failListBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %1;"
                                                " border-radius: 13px; }")
                                     .arg(main));
    m_failListBtn->hide();
    connect(m_failListBtn, &QPushButton::clicked, this, [this] {
        if (showFailTaskListBtnClickBlock)
            showFailTaskListBtnClickBlock();
    });
}

void ECTaskRecordCell::dataFill(const QNBaseModelPtr &baseModel)
{
    using namespace ECTaskRecordStyle;
    auto model = std::static_pointer_cast<ECTaskRecordSubModel>(baseModel);
    if (!model)
        return;
    const bool failure = model->isFailureStyle();
    taskCellTextColor(m_statusTitle, theme(failure ? "kAssist_one" : "kMain_one"));
    model->cellHeight = failure ? kFailureCellHeight : kCellHeight;
    m_failListBtn->setVisible(failure);
    m_centerLineView->setVisible(failure);

    m_titleLabel->setText(model->taskTypeDesc);
    m_statusTitle->setText(model->message);
    m_bizTypeContent->setText(model->bizTypeDesc);
    // Whole seconds: the milliseconds are cut off, not rounded.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(model->createTime / 1000);
    m_createTimeContent->setText(QNDate::stringWithFormat(created, QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    m_accountNameContent->setText(
        QStringLiteral("%1(%2)").arg(taskCellTextOrEmpty(model->loginName), taskCellTextOrEmpty(model->accountName)));
    layoutParts();
}

void ECTaskRecordCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECTaskRecordCell::layoutParts()
{
    using namespace ECTaskRecordStyle;
    const int W = contentView()->width();
    const int H = contentView()->height();
    const int cardW = W - 2 * kCardInset;
    const int cardH = qMax(0, H - kCardTop);
    m_contentBG->setGeometry(kCardInset, kCardTop, cardW, cardH);

    const int half = W / 2;
    m_titleLabel->setGeometry(kCardInset, 11, half, 20);
    m_statusTitle->setGeometry(cardW - kCardInset - half, 11, half, 20);
    m_topLineView->setGeometry((cardW - (W - 40)) / 2, kLineTop, W - 40, 1);

    const int contentLeft = kCardInset + 50 + 10;
    const int contentWidth = qMax(0, cardW - kCardInset - contentLeft);
    // Ten points under the half-point line (52.5, on the whole pixel below).
    int top = kLineTop + 1 + 10;
    for (auto [title, content] : {std::pair{m_bizTypeTitle, m_bizTypeContent},
                                  std::pair{m_createTimeTitle, m_createTimeContent},
                                  std::pair{m_accountNameTitle, m_accountNameContent}}) {
        title->setGeometry(kCardInset, top, 50, 18);
        content->setGeometry(contentLeft, top, contentWidth, 18);
        top += 18 + 5;
    }
    m_centerLineView->setGeometry((cardW - (W - 40)) / 2, kCenterLineTop, W - 40, 1);
    m_failListBtn->setGeometry(cardW - kCardInset - kFailButtonWidth, cardH - kCardInset - kFailButtonHeight,
                               kFailButtonWidth, kFailButtonHeight);
}

#include "moc_ECTaskRecordCell.cpp"

#include "PZAlertController.h"

#include "PZButton.h"
#include "QNCommonTool.h"
#include "UIAlertController_PZ.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

QList<QPointer<PZAlertController>> &sheets()
{
    static QList<QPointer<PZAlertController>> list;
    return list;
}

PZButton *rowButton(const QString &text, const QColor &color, QWidget *parent)
{
    auto *button = PZButton::button(text, color, UIFont_PZ::barndFont(15));
    button->setParent(parent);
    button->setObjectName(text);
    // Text buttons on the title row: the panel's white shows through.
    UIView_PZ::setBackgroundColor(button, std::nullopt);
    return button;
}

} // namespace

PZAlertController *PZAlertController::sheetWithTitleItem(const PZSheetItem &titleItem, QWidget *contentView,
                                                         const QString &cancel, const QString &sure,
                                                         ActionBlock actionBlock)
{
    QWidget *window = UIAlertController_PZ::window();
    QWidget *presenting = UIAlertController_PZ::getCurrentVCFromVc(UIAlertController_PZ::rootViewControllerOf(window));
    // A sheet over a dialog goes into that dialog's window, so it is not hidden behind it.
    QWidget *top = QNCommonTool::topPresentingWidget();
    QWidget *host = top ? top->window() : window;
    auto *sheet = new PZAlertController(host, presenting, titleItem, contentView, cancel, sure, std::move(actionBlock));
    sheet->show();
    sheet->raise();
    sheet->setFocus();
    return sheet;
}

PZAlertController::PZAlertController(QWidget *host, QWidget *presenting, const PZSheetItem &titleItem,
                                     QWidget *contentView, const QString &cancel, const QString &sure,
                                     ActionBlock actionBlock)
    : QWidget(host)
    , m_host(host)
    , m_presenting(presenting)
    , m_content(contentView)
    , m_actionBlock(std::move(actionBlock))
{
    setObjectName(QStringLiteral("PZAlertController"));
    setFocusPolicy(Qt::StrongFocus);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("sheetPanel"));
    m_panel->setAutoFillBackground(false);

    m_titleLabel = new QLabel(titleItem.title, m_panel);
    m_titleLabel->setObjectName(QStringLiteral("sheetTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(titleItem.titleFont);
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, titleItem.titleColor);
    m_titleLabel->setPalette(palette);

    m_cancelButton = rowButton(cancel, UIColor_PZ::shex(QStringLiteral("757575")), m_panel);
    m_sureButton = rowButton(sure, UIColor_PZ::brandColor(), m_panel);
    m_cancelButton->setVisible(!cancel.isEmpty());
    m_sureButton->setVisible(!sure.isEmpty());
    m_cancelButton->setActionBlock([this](PZButton *b, int) { dismissWithButton(b, kCancelIndex); });
    m_sureButton->setActionBlock([this](PZButton *b, int) { dismissWithButton(b, kSureIndex); });

    if (m_content) {
        m_content->setParent(m_panel);
        m_content->show();
    }
    if (m_host) {
        setGeometry(m_host->rect());
        m_host->installEventFilter(this);
    }
    layoutPanel();
    sheets().append(this);
}

void PZAlertController::layoutPanel()
{
    const int width = this->width();
    const int contentHeight = m_content ? qMax(m_content->height(), 0) : 0;
    const int bottomInset = int(UIScreen_PZ::homeIndicatorHeight());
    const int panelHeight = kTitleRowHeight + contentHeight + bottomInset;
    m_panel->setGeometry(0, height() - panelHeight, width, panelHeight);
    m_cancelButton->setGeometry(0, 0, 70, kTitleRowHeight);
    m_sureButton->setGeometry(width - 70, 0, 70, kTitleRowHeight);
    m_titleLabel->setGeometry(70, 0, qMax(width - 140, 0), kTitleRowHeight);
    if (m_content)
        m_content->setGeometry(0, kTitleRowHeight, width, contentHeight);
}

void PZAlertController::dismissWithButton(QWidget *button, int index)
{
    if (m_closing)
        return;
    m_closing = true;
    if (m_host)
        m_host->removeEventFilter(this);
    hide();
    sheets().removeAll(QPointer<PZAlertController>(this));
    // Off screen first, then the caller hears how it closed.
    ActionBlock block = std::move(m_actionBlock);
    m_actionBlock = nullptr;
    QPointer<PZAlertController> self(this);
    if (block)
        block(button, index);
    if (self) {
        emit dismissed(index);
        deleteLater();
    }
}

QList<PZAlertController *> PZAlertController::presentedSheets()
{
    QList<PZAlertController *> result;
    for (const auto &sheet : sheets())
        if (sheet && !sheet->m_closing)
            result.append(sheet);
    return result;
}

bool PZAlertController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Resize) {
            setGeometry(m_host->rect());
            layoutPanel();
        } else if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
            dismissWithButton(nullptr, kCancelIndex);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PZAlertController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QRectF panel = m_panel->geometry();
    // Rounded top corners only: the bottom edge sits on the window's edge.
    path.addRoundedRect(panel.adjusted(0, 0, 0, 12), 12, 12);
    painter.fillPath(path, Qt::white);
}

void PZAlertController::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        dismissWithButton(nullptr, kCancelIndex);
        return;
    }
    QWidget::mousePressEvent(event);
}

void PZAlertController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismissWithButton(nullptr, kCancelIndex);
        return;
    }
    QWidget::keyPressEvent(event);
}

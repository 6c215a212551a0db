/*
 * Shows a panel that slides up from the bottom edge, and acts as the delegate of the picker inside
 * it. setDataSource stores the texts that the delegate methods answer from and puts the choice
 * back to row 0; didselectRow then records the settled row, which confirm hands out. Both buttons
 * and a press on the backdrop end in hide(). m_shown tells layoutPanel whether the panel belongs
 * at rest or below the edge, so it must be right before a layout can run.
 */
#include "ECNRGoodsSubFiliter.h"

#include "ECBottomSheetMotion.h"
#include "ECControlsStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// 315 in all: the button row, the picker and 20 px left free beneath it.
constexpr int kSubFilterPanelHeight = 45 + 250 + 20;

void subFilterColour(QWidget *view, const QColor &colour)
{
    // The picker hands back plain QWidget pointers; a view that is not a label is left as it is.
    if (auto *label = qobject_cast<QLabel *>(view)) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    }
}
} // namespace

ECNRGoodsSubFiliter::ECNRGoodsSubFiliter(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette backdrop = palette();
    backdrop.setColor(QPalette::Window, ECControlsStyle::kClearBackdropColor);
    setPalette(backdrop);
    m_popView = new QWidget(this);
    m_popView->setAutoFillBackground(true);
    QPalette panel = m_popView->palette();
    panel.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    m_popView->setPalette(panel);
    m_titleLabel = new QLabel(m_popView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECControlsStyle::systemFont(16, true));
    // A touch on the title reaches the pop-up itself and closes it, as on the backdrop.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cancel = new QPushButton(QStringLiteral("取消"), m_popView);
    m_confirm = new QPushButton(QStringLiteral("确定"), m_popView);
    m_confirm->setProperty("tag", ECControlsStyle::kConfirmTag);
    for (QPushButton *button : {m_cancel, m_confirm})
        button->setFlat(true);
    connect(m_cancel, &QPushButton::clicked, this, [this] { btnClick(0); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { btnClick(ECControlsStyle::kConfirmTag); });
    m_picker = new QNSmoothPicker(m_popView);
    m_picker->setDelegate(this, this);
    resize(375, kSubFilterPanelHeight);
    // A hidden widget gets its resize event only when shown, so the first layout is done by hand.
    layoutPanel();
}

ECNRGoodsSubFiliter *ECNRGoodsSubFiliter::xibView() { return new ECNRGoodsSubFiliter; }

void ECNRGoodsSubFiliter::layoutPanel()
{
    const int w = width();
    // In a window 667 high the panel rests at y 352 and waits at y 667, just out of sight.
    m_popView->setGeometry(0, m_shown ? height() - kSubFilterPanelHeight : height(), w, kSubFilterPanelHeight);
    m_cancel->setGeometry(0, 0, 70, 45);
    m_confirm->setGeometry(w - 70, 0, 70, 45);
    m_titleLabel->setGeometry(70, 0, qMax(0, w - 140), 45);
    const QRect pickerFrame(0, 45, w, 250);
    // A changed picker frame loads the rows afresh, which also resets the choice to row 0. The
    // comparison keeps a layout with the same width from losing the user's row.
    if (m_picker->geometry() != pickerFrame) {
        m_picker->setGeometry(pickerFrame);
        if (!m_dataSource.isEmpty())
            setDataSource(m_dataSource);
    }
}

void ECNRGoodsSubFiliter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void ECNRGoodsSubFiliter::setDataSource(const QStringList &rows)
{
    m_dataSource = rows;
    m_selctRow = 0;
    m_picker->reloadData();
    m_picker->selectRow(0, 0);
}

void ECNRGoodsSubFiliter::setTitle(const QString &title) { m_titleLabel->setText(title); }

void ECNRGoodsSubFiliter::setSelectedTime(const QString &text) { m_picker->setSelectedTime(text); }

int ECNRGoodsSubFiliter::numberOfRowsInSection(int) { return int(m_dataSource.size()); }

QWidget *ECNRGoodsSubFiliter::viewForRow(int row, int)
{
    // value() gives an empty text for a row outside the list.
    auto *label = new QLabel(m_dataSource.value(row));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    subFilterColour(label, ECControlsStyle::theme(ECControlsStyle::kMainFourId));
    return label;
}

void ECNRGoodsSubFiliter::didselectRow(int row, int, const QList<QWidget *> &itemArray)
{
    // With row 2 settled out of five, 2 gets the selected colour, 1 and 3 the nearer shade, 0 and
    // 4 the plain one.
    for (int i = 0; i < itemArray.size(); ++i) {
        QWidget *view = itemArray.at(i);
        if (i == row) {
            view->setFont(ECControlsStyle::systemFont(15, true));
            subFilterColour(view, ECControlsStyle::hex(ECControlsStyle::kSelectedRowHex));
        } else if (i == row - 1 || i == row + 1) {
            subFilterColour(view, ECControlsStyle::theme(ECControlsStyle::kMainThreeId));
        } else {
            subFilterColour(view, ECControlsStyle::theme(ECControlsStyle::kMainFourId));
        }
    }
    m_selctRow = row;
}

void ECNRGoodsSubFiliter::btnClick(int tag)
{
    // The row is reported before the panel starts to close. Any other tag only closes.
    if (tag == ECControlsStyle::kConfirmTag && didSelectedRow)
        didSelectedRow(m_selctRow);
    hide();
}

// QWidget::show and hide are not virtual, so calling either through a QWidget pointer skips the
// slide and the state kept here.
void ECNRGoodsSubFiliter::show()
{
    ECBottomSheetMotion::attachToKeyWindow(this);
    // The panel is first parked below the edge as the start of the slide. m_shown turns true
    // before slideIn, so that a resize from then on places the panel at rest and not out of sight.
    m_shown = false;
    layoutPanel();
    QWidget::show();
    raise();
    m_shown = true;
    ECBottomSheetMotion::slideIn(this, m_popView, QPoint(0, height() - kSubFilterPanelHeight));
}

void ECNRGoodsSubFiliter::hide()
{
    // A further close request, such as a backdrop press after cancel, must not start a second
    // slide.
    if (m_hiding)
        return;
    m_hiding = true;
    m_shown = false;
    ECBottomSheetMotion::slideOut(this, m_popView);
}

void ECNRGoodsSubFiliter::mousePressEvent(QMouseEvent *event)
{
    // The press stops here and does not reach the window underneath.
    event->accept();
    hide();
}

#include "moc_ECNRGoodsSubFiliter.cpp"

/*
 * Stacks three panels in one rectangle under a transparent button and switches between them by
 * visibility alone. The constructor builds them through makePanel, which hands back each label so
 * that setNoticeStr can write to it later. setType touches only visibility and setNoticeStr only
 * text, so they may be called in either order. No layout manages the strip itself, so resizeEvent
 * places its children.
 */
#include "ECOrderDetailNoticeView.h"

#include "ECOrderDetailCellsStyle.h"
#include "QNImageAsset.h"
#include "UIView_Extension.h"
#include "UIView_RoundedCorners.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ECOrderDetailNoticeView::ECOrderDetailNoticeView(QWidget *parent) : QWidget(parent)
{
    using namespace ECOrderDetailCellsStyle;
    m_defaultNoticeView = makePanel(QStringLiteral("defaultNoticeView"), hex(kNoticeDefaultBackHex),
                                    hex(kNoticeDefaultTextHex), false, &m_defaultNoticeLabel);
    m_errorNoticeView = makePanel(QStringLiteral("errorNoticeView"), hex(kNoticeErrorBackHex),
                                  hex(kNoticeErrorTextHex), false, &m_errorNoticeLabel);
    m_errorsNoticeView = makePanel(QStringLiteral("errorsNoticeView"), hex(kNoticeErrorBackHex),
                                   hex(kNoticeErrorTextHex), true, &m_errorsNoticelabel);
    // One transparent control over the panels takes the tap, whichever panel shows.
    m_noticeControl = new QPushButton(this);
    m_noticeControl->setObjectName(QStringLiteral("noticeControl"));
    m_noticeControl->setFlat(true);
    m_noticeControl->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    // Mouse events go to the topmost child under the pointer, and a panel would pass an unhandled
    // press to its parent, not to this sibling. The button must therefore stay on top for taps to
    // reach the callback.
    m_noticeControl->raise();
    connect(m_noticeControl, &QPushButton::clicked, this, [this] { errorsNoticeAction(); });
    // Child widgets appear with their parent unless hidden explicitly, so without this call all
    // three panels would show at once.
    setType(0);
}

ECOrderDetailNoticeView *ECOrderDetailNoticeView::xibView() { return new ECOrderDetailNoticeView; }

// The strip owns the panel, and the panel its labels, through Qt parenting. `label` is written
// unconditionally, so it must not be null.
QWidget *ECOrderDetailNoticeView::makePanel(const QString &name, const QColor &back, const QColor &text, bool arrow,
                                            QLabel **label)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(name);
    // A plain child QWidget paints no background by default; the palette's Window colour shows
    // only with this on.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, back);
    panel->setPalette(pal);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(15, 0, 15, 0);
    *label = new QLabel(panel);
    (*label)->setTextFormat(Qt::PlainText); // the server's words, never markup
    (*label)->setFont(ECTSPublicStyle::systemFont(13));
    (*label)->setWordWrap(true);
    ECTSPublicStyle::setTextColor(*label, text);
    // The stretch of 1 gives the text all spare width, which keeps the arrow at the right edge.
    layout->addWidget(*label, 1);
    if (arrow) {
        auto *image = new QLabel(panel);
        image->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("qn_cell_arrow_right"), QSize(16, 16))));
        layout->addWidget(image);
    }
    return panel;
}

void ECOrderDetailNoticeView::setType(quint64 type)
{
    m_defaultNoticeView->hide();
    m_errorNoticeView->hide();
    m_errorsNoticeView->hide();
    if (type == 0)
        m_defaultNoticeView->show();
    else if (type == 1)
        m_errorNoticeView->show();
    else if (type == 2)
        m_errorsNoticeView->show();
}

void ECOrderDetailNoticeView::setNoticeStr(const QString &text)
{
    // Hidden panels are filled too, so a later setType shows the current text without setting it
    // again.
    m_defaultNoticeLabel->setText(text);
    m_errorNoticeLabel->setText(text);
    m_errorsNoticelabel->setText(text);
}

void ECOrderDetailNoticeView::errorsNoticeAction()
{
    // Calling an empty std::function throws, so a tap before a callback is set does nothing.
    if (m_actionBlock)
        m_actionBlock();
}

QSize ECOrderDetailNoticeView::sizeHint() const
{
    return QSize(UIView_Extension::screenWidth(), int(ECOrderDetailCellsStyle::kNoticeHeight));
}

void ECOrderDetailNoticeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *panel : {m_defaultNoticeView, m_errorNoticeView, m_errorsNoticeView})
        panel->setGeometry(rect());
    m_noticeControl->setGeometry(rect());
    UIView_RoundedCorners::roundCorners(this, UIRectCorner::TopLeft | UIRectCorner::TopRight,
                                        QSizeF(ECOrderDetailCellsStyle::kNoticeRadius,
                                               ECOrderDetailCellsStyle::kNoticeRadius),
                                        QRectF(0, 0, UIView_Extension::screenWidth(), height()));
}

#include "moc_ECOrderDetailNoticeView.cpp"

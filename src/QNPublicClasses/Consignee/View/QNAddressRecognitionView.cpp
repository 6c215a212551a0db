#include "QNAddressRecognitionView.h"

#include "PZButton.h"
#include "QNRegionStyle.h"
#include "QNRoundedBox.h"
#include "UIFont_PZ.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

using namespace QNAddressStyle;

QNAddressRecognitionView::QNAddressRecognitionView(const QRect &frame, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_contentTextField = new QTextEdit(this);
    m_contentTextField->setAcceptRichText(false);
    m_contentTextField->setFont(UIFont_PZ::barndFont(14));
    m_contentTextField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentTextField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentTextField->setFrameShape(QFrame::NoFrame);
    m_contentTextField->document()->setDocumentMargin(kRecognitionInset);
    QPalette textPalette = m_contentTextField->palette();
    textPalette.setColor(QPalette::Text, QNRegionStyle::hex(kText));
    textPalette.setColor(QPalette::Base, QNRegionStyle::hex(kPanel));
    m_contentTextField->setPalette(textPalette);
    // Rounded and clipped, viewport included: a style-sheet radius leaves the viewport's square fill.
    QNRoundedBox::apply(m_contentTextField, {double(kRecognitionRadius), QColor(), 0, QColor(), true});
    m_contentTextField->setPlainText(text);

    m_recognitionBtn = PZButton::facetButton(PZButtonHeight::height24, QStringLiteral("快速识别"), PZButtonShowType::normal);
    m_recognitionBtn->setParent(this);
}

QNAddressRecognitionView::QNAddressRecognitionView(const QRect &frame, QWidget *parent)
    : QNAddressRecognitionView(frame, QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString(),
                               parent)
{
}

void QNAddressRecognitionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_contentTextField->setGeometry(kSide, 0, width() - 2 * kSide, kRecognitionTextHeight);
    m_recognitionBtn->setGeometry(width() - kSide - kRecognitionButtonWidth, kRecognitionTextHeight + kSide,
                                  kRecognitionButtonWidth, kRecognitionButtonHeight);
}

#include "moc_QNAddressRecognitionView.cpp"

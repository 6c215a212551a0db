#include "ECWorkBenchNoDataView.h"
#include "QNLine.h"

#include "VAVIrezorirStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace {
void ecNoDataFill(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}
} // namespace

ECWorkBenchNoDataView::ECWorkBenchNoDataView(QWidget *parent)
    : QWidget(parent)
{
    ecNoDataFill(this, VAVIrezorirStyle::hex(VAVIrezorirStyle::kWorkBenchBackHex));
    bgView();
    lineView();
    contentLabel();
    layoutParts();
}

QWidget *ECWorkBenchNoDataView::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        ecNoDataFill(m_bgView, Qt::white);
    }
    return m_bgView;
}

QWidget *ECWorkBenchNoDataView::lineView()
{
    if (!m_lineView) {
        m_lineView = new QNLineView(VAVIrezorirStyle::hex(VAVIrezorirStyle::kNoDataTextHex), bgView());
    }
    return m_lineView;
}

QLabel *ECWorkBenchNoDataView::contentLabel()
{
    if (!m_contentLabel) {
        m_contentLabel = new QLabel(bgView());
        m_contentLabel->setAlignment(Qt::AlignCenter);
        QFont font = m_contentLabel->font();
        font.setPixelSize(15);
        font.setBold(true);
        m_contentLabel->setFont(font);
        ecNoDataFill(m_contentLabel, Qt::white);
        QPalette palette = m_contentLabel->palette();
        palette.setColor(QPalette::WindowText, VAVIrezorirStyle::hex(VAVIrezorirStyle::kNoDataTextHex));
        m_contentLabel->setPalette(palette);
    }
    return m_contentLabel;
}

void ECWorkBenchNoDataView::setTitleStr(const QString &titleStr)
{
    m_titleStr = titleStr;
    contentLabel()->setText(QStringLiteral(" %1 ").arg(titleStr));
    layoutParts();
}

void ECWorkBenchNoDataView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECWorkBenchNoDataView::layoutParts()
{
    m_bgView->setGeometry(rect());
    // Half a point high: one device pixel at the phone's scale.
    const int lineWidth = qMax(0, width() - 90);
    m_lineView->setGeometry(45, height() / 2, lineWidth, 1);
    const int textWidth = QFontMetrics(m_contentLabel->font()).horizontalAdvance(m_contentLabel->text());
    m_contentLabel->setGeometry((width() - textWidth) / 2, (height() - 22) / 2, textWidth, 22);
    m_contentLabel->raise();
}

#include "moc_ECWorkBenchNoDataView.cpp"

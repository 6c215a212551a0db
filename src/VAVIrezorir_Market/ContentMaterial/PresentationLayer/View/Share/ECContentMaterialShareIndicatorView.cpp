#include "ECContentMaterialShareIndicatorView.h"

#include "ECContentMaterialShareStyle.h"
#include "QNActivityIndicatorView.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
namespace shStyle = ECContentMaterialShareStyle;
} // namespace

ECContentMaterialShareIndicatorView::ECContentMaterialShareIndicatorView(QWidget *parent)
    : QWidget(parent)
{
    addContentViews();
}

void ECContentMaterialShareIndicatorView::addContentViews()
{
    m_textLabel = new QNMarkupLabel(QNMarkup::simpleRules(), this);
    m_textLabel->setObjectName(QStringLiteral("shareIndicatorText"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setFont(shStyle::systemFont(shStyle::kRowFontSize));
    shStyle::setTextColor(m_textLabel, shStyle::rowText());

    m_tagImageView = new QLabel(this);
    m_tagImageView->setObjectName(QStringLiteral("shareIndicatorIcon"));
    m_tagImageView->setFixedSize(shStyle::kIconSide, shStyle::kIconSide);
    m_tagImageView->setScaledContents(true);

    // The spinner centres itself in its parent: a box of its own size, centred on the icon.
    m_spinnerBox = new QWidget(this);
    m_spinnerBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicatorView = new QNActivityIndicatorView(m_spinnerBox);
    m_indicatorView->setObjectName(QStringLiteral("shareIndicatorSpinner"));
    m_spinnerBox->setFixedSize(m_indicatorView->size().expandedTo(QSize(shStyle::kSpinnerBox, shStyle::kSpinnerBox)));
    layoutContent();
}

void ECContentMaterialShareIndicatorView::setText(const QString &text)
{
    m_text = text;
    m_textLabel->setText(text.toHtmlEscaped());
    layoutContent();
}

void ECContentMaterialShareIndicatorView::startLoading()
{
    m_indicatorView->startAnimating();
    m_indicatorView->show();
    m_tagImageView->clear();
}

void ECContentMaterialShareIndicatorView::stopLoading()
{
    m_indicatorView->stopAnimating();
    m_indicatorView->hide();
}

void ECContentMaterialShareIndicatorView::checkStatusIsSuccess(bool success)
{
    const QString icon = success ? QN_PICTURE("ec_cm_saveShare_success") : QN_PICTURE("ec_cm_saveShare_error");
    m_tagImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(icon, QSize(shStyle::kIconSide, shStyle::kIconSide))));
    if (success)
        return;
    shStyle::setTextColor(m_textLabel, shStyle::rowText());
    // The count between the first "(" and the next ")" turns red; the rest keeps the row's colour.
    const qsizetype open = m_text.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : m_text.indexOf(QLatin1Char(')'), open + 1);
    if (open < 0 || close < 0) {
        m_textLabel->setText(m_text.toHtmlEscaped());
        return;
    }
    const QString count = m_text.mid(open + 1, close - open - 1);
    m_textLabel->setText(m_text.left(open + 1).toHtmlEscaped() + QStringLiteral("<span style=\"color:%1\">%2</span>")
                             .arg(shStyle::countFailedText().name(), count.toHtmlEscaped())
                         + m_text.mid(close).toHtmlEscaped());
    layoutContent();
}

QSize ECContentMaterialShareIndicatorView::sizeHint() const
{
    return {QWidget::sizeHint().width(), shStyle::kRowHeight};
}

void ECContentMaterialShareIndicatorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void ECContentMaterialShareIndicatorView::layoutContent()
{
    // The label is as wide as its text and centred; the icon sits 5 left of it, the spinner on the icon.
    const int textWidth = QFontMetrics(m_textLabel->font()).horizontalAdvance(m_text) + 2;
    const int labelWidth = qMin(width(), textWidth);
    m_textLabel->setGeometry((width() - labelWidth) / 2, 0, labelWidth, height());
    const int iconX = m_textLabel->x() - shStyle::kIconGap - shStyle::kIconSide;
    const int iconY = (height() - shStyle::kIconSide) / 2;
    m_tagImageView->move(iconX, iconY);
    m_spinnerBox->move(iconX + (shStyle::kIconSide - m_spinnerBox->width()) / 2,
                       iconY + (shStyle::kIconSide - m_spinnerBox->height()) / 2);
}

#include "moc_ECContentMaterialShareIndicatorView.cpp"

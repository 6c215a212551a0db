/*
 * Shows one figure as a value above its caption and reports the figure when tapped. Setting a
 * model chooses which end of the value is to be small, builds the text with its font ranges and
 * hands it to the markup label. The ranges use the size stored by setContentFont, so that call has
 * to come before setInfoModel, as the data board does it.
 */
#include "ECDataBoardCell.h"

#include "ECGuideWBRichText.h"
#include "ECGuideWorkBenchStyle.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr double kDataBoardSuffixSize = 17;
constexpr double kDataBoardInitialDigits = 30;
constexpr double kDataBoardCaptionSize = 12;
} // namespace

ECDataBoardCell::ECDataBoardCell(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    const int w = frame.width();
    const int h = frame.height();
    m_contentLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    // Both labels are placed once, from the frame given at creation. In a cell 68 high the value
    // spans 10 to 44 and the caption 34 to 68.
    m_contentLabel->setGeometry(0, 10, w, h / 2);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setFont(ECGuideWorkBenchStyle::digits(kDataBoardInitialDigits));
    m_contentLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setGeometry(0, h / 2, w, h / 2);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECGuideWorkBenchStyle::regular(kDataBoardCaptionSize));
    m_titleLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The whole cell is the tap target.
    m_contentLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this on both labels, a label could be the target of the click instead of the cell,
    // whose own handler does the hit test.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECDataBoardCell::setContentFont(double size)
{
    // Kept as well as applied, because the stored size starts at 0 and setAttributedString reads
    // it for the main range.
    m_contentFont = size;
    m_contentLabel->setFont(ECGuideWorkBenchStyle::digits(size));
}

void ECDataBoardCell::setInfoModel(const ECGuideWorkBenchDataPerformanceInfoModel &item)
{
    m_infoModel = item;
    m_hasInfoModel = true;
    m_titleLabel->setText(item.dataTitle);
    const QString text = QNString::isEmpty(item.dataValue) ? QStringLiteral("0") : item.dataValue;
    const QStringList parts = text.split(QLatin1Char('.'));
    // "1234.56" gives ".56" and "12.5%" gives ".5%". Without a point the suffix is "%", which is
    // found in "85%" but not in "120", so that value stays in one size.
    const QString suffix = parts.size() >= 2 ? QLatin1Char('.') + parts.last() : QStringLiteral("%");
    m_contentText = setAttributedString(text, suffix);
    const QString face = ECGuideWorkBenchStyle::digits(m_contentFont).family();
    ECGuideWBRichText::apply(m_contentLabel, m_contentText, face, face);
}

QNString::AttributedString ECDataBoardCell::setAttributedString(const QString &text, const QString &rangeString) const
{
    QNString::AttributedString result;
    result.string = text;
    QNString::Attribute whole;
    whole.location = 0;
    whole.length = text.size();
    whole.color = QColor(Qt::white);
    whole.font = QNString::Font{m_contentFont, true};
    result.attributes.append(whole);
    // An empty suffix would be found at position 0, so it is treated as not found and adds no
    // second range.
    const qsizetype at = rangeString.isEmpty() ? -1 : text.indexOf(rangeString);
    if (at >= 0) {
        QNString::Attribute small;
        small.location = at;
        small.length = rangeString.size();
        small.color = QColor(Qt::white);
        small.font = QNString::Font{kDataBoardSuffixSize, true};
        result.attributes.append(small);
    }
    return result;
}

void ECDataBoardCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Letting go outside the cell cancels the tap. A cell that was never given a model reports
    // nothing, rather than an empty item.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_dataBoardActionBlock
        && m_hasInfoModel)
        m_dataBoardActionBlock(m_infoModel);
}

#include "moc_ECDataBoardCell.cpp"

#include "ECRightsLogisticsInputCell.h"

#include "ECEditGateTextField.h"
#include "ECRightsDetailStyle.h"
#include "QNSVP.h"

#include <QLabel>

ECRightsLogisticsInputCell::ECRightsLogisticsInputCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(ECRightsDetailStyle::font(15));
    m_textField = new ECEditGateTextField(contentView());
    m_textField->setFont(ECRightsDetailStyle::font(15));
    m_textField->setFrame(false);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChange(location, length, replacement);
    };
    connect(m_textField, &ECEditGateTextField::editingEnded, this, [this] {
        if (auto *delegate = dynamic_cast<ECRightsLogisticsInputCellDelegate *>(m_delegate.data()))
            delegate->rightLogisticsInputCell(this, m_textField->text());
    });
}

QString ECRightsLogisticsInputCell::titleStr() const
{
    return m_titleLabel->text();
}

void ECRightsLogisticsInputCell::setTitleStr(const QString &title)
{
    m_titleLabel->setText(title);
    m_textField->setPlaceholderText(QStringLiteral("请输入") + title);
}

void ECRightsLogisticsInputCell::setTextFieldKeyboardType(Qt::InputMethodHints hints)
{
    m_textField->setInputMethodHints(hints);
}

QString ECRightsLogisticsInputCell::inputStr() const
{
    return m_textField->text();
}

void ECRightsLogisticsInputCell::setInputStr(const QString &text)
{
    m_textField->setText(text);
}

bool ECRightsLogisticsInputCell::shouldChange(qsizetype location, qsizetype length, const QString &replacement)
{
    if (m_maxInputNum <= 0)
        return true;
    const QString current = m_textField->text();
    const qsizetype start = qBound<qsizetype>(0, location, current.size());
    const qsizetype removed = qBound<qsizetype>(0, length, current.size() - start);
    const qsizetype room = m_maxInputNum - (current.size() - removed);
    if (replacement.size() <= room)
        return true;
    // What fits of the inserted text goes in where it was typed (never splitting a pair).
    qsizetype keep = qMax<qsizetype>(0, room);
    if (keep > 0 && keep < replacement.size() && replacement.at(keep - 1).isHighSurrogate())
        --keep;
    if (keep > 0 || removed > 0) {
        QString edited = current;
        edited.replace(start, removed, replacement.left(keep));
        m_textField->setText(edited);
        m_textField->setCursorPosition(int(start + keep));
    }
    QNSVP::showSVPWithType(ECRightsDetailStyle::kToastType, QStringLiteral("最多 %1 个字").arg(m_maxInputNum),
                           ECRightsDetailStyle::kToastSeconds, true, nullptr);
    return false;
}

void ECRightsLogisticsInputCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int m = ECRightsDetailStyle::kMargin;
    m_titleLabel->setGeometry(m, 0, ECRightsDetailStyle::kInputTitleWidth, h);
    const int left = m + ECRightsDetailStyle::kInputTitleWidth;
    m_textField->setGeometry(left, 0, qMax(0, w - left - m), h);
}

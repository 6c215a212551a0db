#include "QNMWBImitateEntranceCell.h"
#include "QNLine.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLabel>
#include <QLineEdit>

namespace {
QLabel *label(QWidget *parent, int pixelSize, bool bold, const char *color)
{
    auto *l = new QLabel(parent);
    QFont font = l->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color:#%1;").arg(QLatin1String(color)));
    return l;
}
} // namespace

QNMWBImitateEntranceCell::QNMWBImitateEntranceCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_keyLabel = label(content, 15, true, QNMergeWorkBenchStyle::kImitateKeyColor);
    m_mustLabel = label(content, 15, true, QNMergeWorkBenchStyle::kImitateMustColor);
    m_descLabel = label(content, 12, false, QNMergeWorkBenchStyle::kImitateDescColor);
    m_valueTestField = new QLineEdit(content);
    QFont font = m_valueTestField->font();
    font.setPixelSize(14);
    m_valueTestField->setFont(font);
    // Half a point high at the row's bottom.
    auto *line = new QNLineView(QNMergeWorkBenchStyle::kImitateLineColor, content);
    line->setEdge(Qt::BottomEdge);
    m_lineView = line;
    // Only the user's edits change the row; filling the field for a row does not.
    connect(m_valueTestField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_model)
            m_model->value = text;
    });
}

void QNMWBImitateEntranceCell::setImitateEntranceModel(const QNMWBImitateEntranceModelPtr &model)
{
    m_model = model;
    m_keyLabel->setText(model ? model->key : QString());
    m_mustLabel->setText(model && model->isNeedChecked ? QStringLiteral("*") : QString());
    m_descLabel->setText(model && !model->desc.isEmpty() ? QStringLiteral("(%1)").arg(model->desc) : QString());
    m_valueTestField->setPlaceholderText(model ? model->key : QString());
    m_valueTestField->setText(model ? model->value : QString());
    place();
}

void QNMWBImitateEntranceCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void QNMWBImitateEntranceCell::place()
{
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    m_keyLabel->adjustSize();
    m_keyLabel->setGeometry(15, 15, m_keyLabel->sizeHint().width(), 20);
    m_mustLabel->adjustSize();
    m_mustLabel->setGeometry(m_keyLabel->geometry().right() + 1, 13, m_mustLabel->sizeHint().width(), 20);
    m_descLabel->setGeometry(m_mustLabel->geometry().right() + 1 + 5, 15,
                             qMax(0, w - m_mustLabel->geometry().right() - 21), 20);
    m_valueTestField->setGeometry(15, 15 + 20 + 8, qMax(0, w - 30), 25);
    m_lineView->setGeometry(15, int(QNMWBImitateEntranceCellHeight) - 1, qMax(0, w - 15), 1);
}

#include "moc_QNMWBImitateEntranceCell.cpp"

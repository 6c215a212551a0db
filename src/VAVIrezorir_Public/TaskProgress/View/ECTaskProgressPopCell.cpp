/*
 * Lays out two plain-text labels side by side and fills them from one key and value item.
 */
#include "ECTaskProgressPopCell.h"

#include "ECTaskProgressPopItemModel.h"
#include "PZThemeManager.h"

#include <QHBoxLayout>
#include <QLabel>

ECTaskProgressPopCell::ECTaskProgressPopCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    auto *layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(20, 0, 20, 0);
    m_titleLabel = new QLabel(contentView());
    m_subTitleLabel = new QLabel(contentView());
    for (QLabel *label : {m_titleLabel, m_subTitleLabel})
        label->setTextFormat(Qt::PlainText); // server texts, never markup
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    m_titleLabel->setPalette(palette);
    layout->addWidget(m_titleLabel);
    // The stretch of 1 gives the value label the width left over by the key label, which has none.
    layout->addWidget(m_subTitleLabel, 1);
}

void ECTaskProgressPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the model passed in must be an ECTaskProgressPopItemModel, as the
    // pop-up controller's is. A null model leaves both texts as they were.
    const auto item = std::static_pointer_cast<ECTaskProgressPopItemModel>(model);
    if (!item)
        return;
    m_titleLabel->setText(item->key());
    m_subTitleLabel->setText(item->value);
}

#include "moc_ECTaskProgressPopCell.cpp"

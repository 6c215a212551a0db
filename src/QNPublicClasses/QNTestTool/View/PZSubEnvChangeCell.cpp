#include "PZSubEnvChangeCell.h"

#include "QNRoundedBox.h"

#include "QNTableView.h"
#include "QNTestToolStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSubEnvCellId = QStringLiteral("PZSubEnvChangeCell");

QString subEnvCss(const char *hex)
{
    return QNTestToolStyle::subEnvColor(hex).name(QColor::HexRgb);
}
} // namespace

PZSubEnvChangeCell::PZSubEnvChangeCell() : QNTableViewCell(CellStyle::Default, kSubEnvCellId) { setUp(); }

PZSubEnvChangeCell *PZSubEnvChangeCell::subEnvCellWithTableView(QNTableView *tableView)
{
    if (auto *cell = qobject_cast<PZSubEnvChangeCell *>(tableView->dequeueReusableCellWithIdentifier(kSubEnvCellId)))
        return cell;
    return new PZSubEnvChangeCell;
}

void PZSubEnvChangeCell::setUp()
{
    auto *column = new QVBoxLayout(contentView());
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(4);
    auto label = [this](const char *name) {
        auto *l = new QLabel(contentView());
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        QFont font = l->font();
        font.setPixelSize(14);
        l->setFont(font);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(subEnvCss(QNTestToolStyle::kSubEnvTextHex)));
        return l;
    };
    m_keyLabel = label("PZSubEnvKeyLabel");
    m_valueLabel = label("PZSubEnvValueLabel");
    m_descLabel = label("PZSubEnvDescLabel");
    column->addWidget(m_keyLabel);
    column->addWidget(m_valueLabel);
    column->addWidget(m_descLabel);
    column->addSpacing(11);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    auto button = [this](const char *name, const QString &title, uint code) {
        auto *b = new QPushButton(title, contentView());
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedHeight(24);
        QFont font = b->font();
        font.setPixelSize(14);
        b->setFont(font);
        const QString blue = subEnvCss(QNTestToolStyle::kSubEnvBlueHex);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; border-radius: 12px; "
                                        "padding: 0 10px; background: transparent; }")
                             .arg(blue));
        QNRoundedBox::apply(b, {12, QColor(), 0.5, QColor(blue), false});
        connect(b, &QPushButton::clicked, this, [this, code] { fire(code); });
        return b;
    };
    m_useButton = button("PZSubEnvUseButton", QStringLiteral("配置子环境"), 2);
    m_editButton = button("PZSubEnvEditButton", QStringLiteral("编辑"), 1);
    m_deleteButton = button("PZSubEnvDeleteButton", QStringLiteral("删除"), 0);
    buttons->addWidget(m_useButton);
    buttons->addWidget(m_editButton);
    buttons->addWidget(m_deleteButton);
    column->addLayout(buttons);
}

void PZSubEnvChangeCell::setUpModel(const PZSubEnvChangeModelPtr &model, const QNIndexPath &indexPath)
{
    m_model = model;
    m_indexPath = indexPath;
    m_keyLabel->setText(QStringLiteral("key: %1").arg(model ? model->key : QString()));
    m_valueLabel->setText(QStringLiteral("value: %1").arg(model ? model->value : QString()));
    m_descLabel->setText(QStringLiteral("描述: %1").arg(model ? model->desc : QString()));
    m_useButton->setText(model && model->isUse ? QStringLiteral("清除子环境") : QStringLiteral("配置子环境"));
}

int PZSubEnvChangeCell::heightForWidth(int width) const
{
    const int textWidth = std::max(1, width - 30);
    int height = 15 + 15 + 15 + 24;
    for (const QLabel *label : {m_keyLabel, m_valueLabel, m_descLabel})
        height += label->heightForWidth(textWidth) > 0 ? label->heightForWidth(textWidth) : label->sizeHint().height();
    return height + 2 * 4;
}

void PZSubEnvChangeCell::fire(uint code)
{
    if (clickButtonBlock)
        clickButtonBlock(code, m_model, m_indexPath);
}

#include "moc_PZSubEnvChangeCell.cpp"

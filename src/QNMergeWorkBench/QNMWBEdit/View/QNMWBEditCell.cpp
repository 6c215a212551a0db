#include "QNMWBEditCell.h"

#include "QNImageAsset.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNMergeWorkBenchStyle.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;

QLabel *editLabel(QWidget *parent, const QString &text, const char *colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(mwbs::font(12));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, mwbs::hex(colour));
    label->setPalette(palette);
    return label;
}
} // namespace

QWidget *qnmwbEditTile(QNMWBTileGrid *grid, uint moduleType, const QNMWBItemBaseModel &entry, uint flagType)
{
    switch (moduleType) {
    case QNMWBEModel::DataGeneral: {
        auto *tile = qobject_cast<QNMWBEditDataCVCell *>(grid->dequeueReusableTile(QString::fromLatin1(QNMWBEditDataCVCell::kReuseIdentifier)));
        if (!tile) {
            tile = new QNMWBEditDataCVCell;
            QNMWBTileGrid::setTileReuseIdentifier(tile, QString::fromLatin1(QNMWBEditDataCVCell::kReuseIdentifier));
        }
        tile->setUpTitle(entry.name, flagType);
        return tile;
    }
    case QNMWBEModel::CustomModules: {
        auto *tile = qobject_cast<QNMWBCModulesCVCell *>(grid->dequeueReusableTile(QString::fromLatin1(QNMWBCModulesCVCell::kReuseIdentifier)));
        if (!tile) {
            tile = new QNMWBCModulesCVCell;
            QNMWBTileGrid::setTileReuseIdentifier(tile, QString::fromLatin1(QNMWBCModulesCVCell::kReuseIdentifier));
        }
        tile->setUpTitle(entry.name, flagType == QNMWBTileFlag::Delete, flagType);
        return tile;
    }
    default: {
        auto *tile = qobject_cast<QNMWBModulesCVCell *>(grid->dequeueReusableTile(QString::fromLatin1(QNMWBModulesCVCell::kReuseIdentifier)));
        if (!tile) {
            tile = new QNMWBModulesCVCell;
            QNMWBTileGrid::setTileReuseIdentifier(tile, QString::fromLatin1(QNMWBModulesCVCell::kReuseIdentifier));
        }
        // Quick operations name their picture by "menuIcon", the others by "icon".
        const QString icon = moduleType == QNMWBEModel::QuickOperating && !entry.menuIcon.isEmpty() ? entry.menuIcon : entry.icon;
        tile->setUpTitle(entry.name, icon, flagType);
        return tile;
    }
    }
}

void qnmwbEditLayOutGrid(QNMWBTileGrid *grid, const QNMWBECustomModel &settings, double width, qint64 itemCount,
                         double left, double right)
{
    const qint64 columns = qMax<qint64>(1, settings.isCalcWWithItemList && itemCount > 0 ? itemCount : settings.maxColumnNum);
    const double tileWidth = (width - left - right - settings.editColumnSpacing * double(columns - 1)) / double(columns);
    grid->setColumns(int(columns));
    grid->setItemSize(QSizeF(qMax(0.0, tileWidth), settings.editLineHeight + settings.editLineSpacing));
}

QNMWBEditCell *QNMWBEditCell::MWBEditCellWithTableView(QNTableView *tableView, const QNMWBEModelPtr &model)
{
    const QString identifier = model ? model->editCustomModel().editCellClsName : QString();
    QNMWBEditCell *cell = nullptr;
    if (tableView && !identifier.isEmpty())
        cell = qobject_cast<QNMWBEditCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new QNMWBEditCell(CellStyle::Default, identifier);
    cell->setBaseModel(identifier.isEmpty() ? QNBaseModelPtr() : model);
    return cell;
}

QNMWBEditCell::QNMWBEditCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    QPalette palette = contentView()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    contentView()->setPalette(palette);
    m_grid = new QNMWBTileGrid(contentView());
    m_grid->numberOfItemsBlock = [this] { return m_model ? int(m_model->menuList.size()) : 0; };
    m_grid->cellForItemBlock = [this](QNMWBTileGrid *grid, int index) {
        return qnmwbEditTile(grid, m_model->moduleType(), m_model->menuList.at(index), QNMWBTileFlag::Delete);
    };
    m_grid->didSelectItemBlock = [this](int index) {
        if (!m_model || index >= m_model->menuList.size())
            return;
        m_model->menuList.removeAt(index);
        const QNMWBEModelPtr module = m_model;
        if (deleteBlock)
            deleteBlock(module);
    };
    m_grid->moveItemBlock = [this](int from, int to) {
        if (m_model && m_model->moveItem(from, to) && deleteBlock)
            deleteBlock(m_model);
    };
    m_noDataLabel = editLabel(contentView(), QString(), mwbs::kNoticeTimeText);
    m_noDataLabel->setAlignment(Qt::AlignCenter);
    m_noticeHint = new QWidget(contentView());
    auto *hint = new QHBoxLayout(m_noticeHint);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(4);
    hint->addStretch();
    hint->addWidget(editLabel(m_noticeHint, QStringLiteral("关闭后请从顶部更多菜单"), mwbs::kSecondaryText));
    auto *icon = new QLabel(m_noticeHint);
    icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_More"))).scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    hint->addWidget(icon);
    hint->addWidget(editLabel(m_noticeHint, QStringLiteral("进入消息通知列表"), mwbs::kSecondaryText));
    hint->addStretch();
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    QPalette line = m_lineView->palette();
    line.setColor(QPalette::Window, mwbs::hex(mwbs::kSeparator));
    m_lineView->setPalette(line);
}

void QNMWBEditCell::dataFill(const QNBaseModelPtr &model)
{
    m_model = std::static_pointer_cast<QNMWBEModel>(model);
    const bool notice = m_model && m_model->moduleType() == QNMWBEModel::MessageNotice;
    const bool empty = !m_model || m_model->menuList.isEmpty();
    m_noticeHint->setVisible(notice && !m_model->isSwitchOn());
    m_noDataLabel->setVisible(m_model && !notice && empty);
    m_noDataLabel->setText(m_model ? m_model->editCustomModel().editEmptyTitle : QString());
    m_grid->setVisible(m_model && !notice && !empty);
    m_lineView->setVisible(false);
    place();
    m_grid->reloadData();
}

void QNMWBEditCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void QNMWBEditCell::place()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    if (!m_model)
        return;
    const QNMWBECustomModel &c = m_model->editCustomModel();
    qnmwbEditLayOutGrid(m_grid, c, w, m_model->menuList.size(), c.editCollectionViewLDis, c.editCollectionViewRDis);
    m_grid->setGeometry(int(c.editCollectionViewLDis), 0, qMax(0, int(w - c.editCollectionViewLDis - c.editCollectionViewRDis)), h);
    m_noDataLabel->setGeometry(0, int(c.editEmptyTHeight) + 33, w, 14);
    m_noticeHint->setGeometry(0, 0, w, h);
    m_lineView->setGeometry(0, h - 1, w, 1);
}

#include "moc_QNMWBEditCell.cpp"

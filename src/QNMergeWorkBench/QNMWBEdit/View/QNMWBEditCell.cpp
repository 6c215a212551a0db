#include "QNMWBEditCell.h"

#include "QNImageAsset.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNScreen.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
constexpr const char *kAllName = "全部";

// The row's bottom line, 0.5 point high: painted, since a widget's geometry has whole pixels.
class MwbEditLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), mwbs::hex(mwbs::kSeparator));
    }
};

QLabel *editLabel(QWidget *parent, const QString &text, const char *colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(mwbs::font(12));
    // Both text roles: inside the table's viewport a label left with the window text alone draws
    // in the viewport's text colour.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, mwbs::hex(colour));
    palette.setColor(QPalette::Text, mwbs::hex(colour));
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
        // Quick operations name their picture by "menuIcon", the others by "icon" (a quick
        // operation without one shows the loader's placeholder).
        const QString icon = moduleType == QNMWBEModel::QuickOperating ? entry.menuIcon : entry.icon;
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
        const uint flag = isFixedTile(index) ? QNMWBTileFlag::None : QNMWBTileFlag::Delete;
        return qnmwbEditTile(grid, m_model->moduleType(), m_model->menuList.at(index), flag);
    };
    m_grid->didSelectItemBlock = [this](int index) {
        if (!m_model || index < 0 || index >= m_model->menuList.size())
            return;
        const bool usual = m_model->moduleType() == QNMWBEModel::UsualModules;
        // "全部" of the common functions is no entry of the user's: it stays.
        if (usual && m_model->menuList.at(index).name == QString::fromUtf8(kAllName))
            return;
        m_model->menuList.removeAt(index);
        if (usual && !m_model->menuList.isEmpty() && m_model->menuList.last().name == QString::fromUtf8(kAllName))
            m_model->menuList.removeLast();
        const QNMWBEModelPtr module = m_model;
        if (deleteBlock)
            deleteBlock(module);
    };
    // A reorder alone is no edit the page is told of: the order is saved as it stands.
    m_grid->moveItemBlock = [this](int from, int to) {
        if (m_model)
            m_model->moveItem(from, to);
    };
    m_grid->canMoveItemBlock = [this](int index) { return !isFixedTile(index); };
    m_noDataLabel = editLabel(contentView(), QString(), mwbs::kNoticeTimeText);
    m_noDataLabel->setAlignment(Qt::AlignCenter);
    // The message-notice hint: "关闭后请从顶部更多菜单", the show icon, "进入消息通知列表", on one
    // line near the row's bottom (placed in layoutRow).
    m_noticeHint = new QWidget(contentView());
    m_noticeTitle = editLabel(m_noticeHint, QStringLiteral("关闭后请从顶部更多菜单"), mwbs::kSecondaryText);
    m_noticeIcon = new QLabel(m_noticeHint);
    m_noticeIcon->setScaledContents(true);
    m_noticeIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Edit_Notice_Show"))));
    m_noticeSubTitle = editLabel(m_noticeHint, QStringLiteral("进入消息通知列表"), mwbs::kSecondaryText);
    m_lineView = new MwbEditLine(contentView());
    m_lineView->setObjectName(QStringLiteral("editRowLine"));
    m_lineView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool QNMWBEditCell::isFixedTile(int index) const
{
    // The last tile of a full common-functions grid (the tenth of ten) carries no mark and stays.
    if (!m_model || m_model->moduleType() != QNMWBEModel::UsualModules)
        return false;
    const QNMWBECustomModel &c = m_model->editCustomModel();
    const qint64 full = c.maxColumnNum * c.maxLineNum;
    return full > 0 && m_model->menuList.size() == index + 1 && full == index + 1;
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
    // Quick operations, data overview and common functions end on a 0.5 line; cards do not.
    const uint type = m_model ? m_model->moduleType() : 0;
    m_lineView->setVisible(type == QNMWBEModel::QuickOperating || type == QNMWBEModel::DataGeneral
                           || type == QNMWBEModel::UsualModules);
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
    // Tiles are as wide as the main screen allows, whatever the row's own width.
    qnmwbEditLayOutGrid(m_grid, c, QNScreen::mainScreenWidth(), m_model->menuList.size(), c.editCollectionViewLDis,
                        c.editCollectionViewRDis);
    // The data overview's grid ends 20 above the row's bottom, where its line runs.
    const int bottom = m_model->moduleType() == QNMWBEModel::DataGeneral ? 20 : 0;
    m_grid->setGeometry(int(c.editCollectionViewLDis), 0, qMax(0, int(w - c.editCollectionViewLDis - c.editCollectionViewRDis)),
                        qMax(0, h - bottom));
    m_noDataLabel->setGeometry(0, int(c.editEmptyTHeight) + 33, w, 14);
    m_noticeHint->setGeometry(0, 0, w, h);
    // The title 14 high, 14 from the left, its bottom 21 above the row's; the icon 16 × 16, 4 to
    // its right, and the subtitle 4 to the icon's right, both centred on the title.
    const int titleTop = h - 21 - 14;
    const int titleWidth = m_noticeTitle->sizeHint().width();
    m_noticeTitle->setGeometry(14, titleTop, titleWidth, 14);
    const int iconLeft = 14 + titleWidth + 4;
    m_noticeIcon->setGeometry(iconLeft, titleTop + 7 - 8, 16, 16);
    m_noticeSubTitle->setGeometry(iconLeft + 16 + 4, titleTop, m_noticeSubTitle->sizeHint().width(), 14);
    m_lineView->setGeometry(0, h - 1, w, 1);
    m_lineView->raise();
}

#include "moc_QNMWBEditCell.cpp"

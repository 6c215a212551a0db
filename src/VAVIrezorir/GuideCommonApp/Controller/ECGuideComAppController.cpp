#include "ECGuideComAppController.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECService.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kComAppIcon = 28;
} // namespace

ECGuideComAppController::ECGuideComAppController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("guideComApp"));
}

ECGuideComAppController::~ECGuideComAppController() = default;

void ECGuideComAppController::setComAppViewType(qint64 type)
{
    m_comAppViewType = type;
    layoutTiles();
}

double ECGuideComAppController::tileHeight() const
{
    return m_comAppViewType == 2 ? 110 : 80;
}

double ECGuideComAppController::contentHeight() const
{
    const int rows = (int(m_items.size()) + kColumns - 1) / kColumns;
    return rows * tileHeight();
}

void ECGuideComAppController::requestUserAppInfo()
{
    // Each figures load reloads the grid: only the latest request's answer is shown.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGuideComAppController> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryUserAppListApi), requestVCName(), QVariantMap{{QStringLiteral("bizSceneType"), 1}},
        [self, generation](const QNResponse &response) {
            if (!self || !generation.isLatest() || !response.data.isObject())
                return;
            QList<ECGuideCommonAppInfoModel> apps =
                QNModelMapper::map<ECGuideCommonAppModel>(response.data.toObject()).userAppInfoList;
            if (apps.size() > kMaxApps)
                apps = apps.mid(0, kMaxApps);
            self->reloadGrid(apps);
            if (self->m_comAppViewHeightBlock)
                self->m_comAppViewHeightBlock(self->contentHeight());
        },
        {});
}

void ECGuideComAppController::reloadGrid(const QList<ECGuideCommonAppInfoModel> &apps)
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_items = apps;
    ECGuideCommonAppInfoModel all;
    all.appName = QStringLiteral("全部");
    all.iconName = QStringLiteral("ECGuide_WB_AllApp_Icon");
    m_items << all;
    for (int i = 0; i < m_items.size(); ++i) {
        const ECGuideCommonAppInfoModel &item = m_items.at(i);
        auto *tile = new QPushButton(this);
        tile->setObjectName(QStringLiteral("comAppTile"));
        tile->setFlat(true);
        tile->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        auto *icon = new PZImageView(tile);
        icon->setObjectName(QStringLiteral("comAppIcon"));
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->resize(kComAppIcon, kComAppIcon);
        if (!QNString::isEmpty(item.iconUrl))
            UIImageView_QNExtension::qn_setImageWithURLString(icon, item.iconUrl);
        else
            icon->setImage(QNImageAsset::imageNamed(item.iconName));
        auto *title = new QLabel(item.appName, tile);
        title->setObjectName(QStringLiteral("comAppTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(ECGuideWorkBenchStyle::bold(12));
        title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::theme("kMain_four"))));
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(tile, &QPushButton::clicked, this, [this, i] { tileTapped(i); });
        m_tiles << tile;
        tile->show();
    }
    layoutTiles();
}

void ECGuideComAppController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutTiles();
}

void ECGuideComAppController::layoutTiles()
{
    const int tileWidth = width() / kColumns;
    const int tileH = int(tileHeight());
    for (int i = 0; i < m_tiles.size(); ++i) {
        QPushButton *tile = m_tiles.at(i);
        tile->setGeometry((i % kColumns) * tileWidth, (i / kColumns) * tileH, tileWidth, tileH);
        if (auto *icon = tile->findChild<PZImageView *>(QStringLiteral("comAppIcon")))
            icon->move((tileWidth - kComAppIcon) / 2, 16);
        if (auto *title = tile->findChild<QLabel *>(QStringLiteral("comAppTitle")))
            title->setGeometry(0, 16 + kComAppIcon + 8, tileWidth, 17);
    }
}

void ECGuideComAppController::tileTapped(int index)
{
    if (index == m_items.size() - 1) {
        if (m_didSelectItemActionBlock)
            m_didSelectItemActionBlock(std::nullopt, true);
        return;
    }
    // Opening an app by its permission code belongs to the app-opening table, which is not part
    // of this grid yet: the tap does nothing until it is.
}

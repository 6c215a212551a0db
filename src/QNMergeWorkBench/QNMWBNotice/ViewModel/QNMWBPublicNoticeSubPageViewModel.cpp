#include "QNMWBPublicNoticeSubPageViewModel.h"

#include "QNMWBService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

QNMWBPublicNoticeSubPageViewModel::QNMWBPublicNoticeSubPageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void QNMWBPublicNoticeSubPageViewModel::setTabs(const QList<QNMWBPublicNoticeTabModel> &tabs)
{
    m_tabs = tabs;
    QNMWBPublicNoticeTabModel all;
    all.annTypeName = QStringLiteral("全部");
    m_tabs.prepend(all);
}

void QNMWBPublicNoticeSubPageViewModel::requestTabWithCompleteBlock(std::function<void(bool success)> completeBlock)
{
    QPointer<QNMWBPublicNoticeSubPageViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kTypesApiName), requestVCName(), QVariantMap(),
        [self, completeBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An answer without a type list is as good as a failure: the page keeps what it has.
            const bool usable = success && response.data.isArray();
            if (usable) {
                self->setTabs(QNModelMapper::mapList<QNMWBPublicNoticeTabModel>(response.data.toArray()));
                self->selectedIndex = 0;
            }
            if (completeBlock)
                completeBlock(usable);
        });
}

#include "moc_QNMWBPublicNoticeSubPageViewModel.cpp"

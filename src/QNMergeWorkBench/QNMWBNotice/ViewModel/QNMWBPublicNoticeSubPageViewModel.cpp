#include "QNMWBPublicNoticeSubPageViewModel.h"

#include "QNMWBService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"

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
            // Each type is its name and its key, which goes back as the list's filter.
            static const QNModelShape::Needs needs{
                {QStringLiteral("annType"), QStringLiteral("annTypeName")}, {}, {QStringLiteral("annType")}};
            // Every type is a chip and a page of its own: a list far beyond the platform's few
            // types would stall the page, so it is not read either.
            constexpr qsizetype kMaxTypes = 100;
            const bool readable = response.data.toArray().size() <= kMaxTypes
                                  && QNModelShape::readableList<QNMWBPublicNoticeTabModel>(response.data, needs);
            if (success && !readable)
                PZToastPresenter::makeToastWithMessage(QStringLiteral("公告类型数据有误，请稍后重试"));
            const bool usable = success && readable;
            if (usable) {
                self->setTabs(QNModelMapper::mapList<QNMWBPublicNoticeTabModel>(response.data.toArray()));
                self->selectedIndex = 0;
            }
            if (completeBlock)
                completeBlock(usable);
        });
}

#include "moc_QNMWBPublicNoticeSubPageViewModel.cpp"

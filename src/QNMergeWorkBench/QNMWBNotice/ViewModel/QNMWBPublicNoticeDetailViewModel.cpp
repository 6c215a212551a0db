/*
 * Fetches one announcement by annId and keeps its text, unescaped once, for the page to read
 * through HTMLString(). The request is asynchronous: the text is stored first and the callback
 * runs afterwards, so the callback can already read it.
 */
#include "QNMWBPublicNoticeDetailViewModel.h"

#include "QNMWBService.h"

#include <QJsonObject>
#include <QPointer>

QNMWBPublicNoticeDetailViewModel::QNMWBPublicNoticeDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void QNMWBPublicNoticeDetailViewModel::setHTMLString(const QString &text)
{
    QString html = text;
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // Example: "&amp;lt;" holds no "&lt;" for the earlier steps to match, so it becomes "&lt;"
    // here and stays text.
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    m_HTMLString = html;
}

void QNMWBPublicNoticeDetailViewModel::requestAnnDetailWithCompleteBlock(std::function<void(bool success)> completeBlock)
{
    QPointer<QNMWBPublicNoticeDetailViewModel> self(this);
    // answer unjudged: only the text "detail" is read, as the document shown; anything else shows nothing
    QNMWBService::postWithApiName(
        QString::fromLatin1(kDetailApiName), requestVCName(), QVariantMap{{QStringLiteral("id"), annId}},
        [self, completeBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A missing level reads as an empty object, so the chain ends in an undefined value,
            // which isString() rejects.
            const QJsonValue detail =
                response.data.toObject().value(QStringLiteral("detailResVo")).toObject().value(QStringLiteral("detail"));
            // A detail that is no text shows nothing rather than a "null" document.
            const bool usable = success && detail.isString();
            // Otherwise the text loaded before stays, and the callback gets false.
            if (usable)
                self->setHTMLString(detail.toString());
            if (completeBlock)
                completeBlock(usable);
        });
}

#include "moc_QNMWBPublicNoticeDetailViewModel.cpp"

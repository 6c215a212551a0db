#pragma once
// View model of an announcement's detail: loads its HTML text by id. The text arrives escaped
// once; the setter undoes one level of escaping ("&amp;" last, so a doubly escaped entity stays
// an entity). Owned by its page; main thread.

#include "QNBaseViewModel.h"

#include <functional>

class QNMWBPublicNoticeDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString annId MEMBER annId)
public:
    static constexpr const char *kDetailApiName = "QNMerchantCenter.message.getAnnouncementDetail";

    Q_INVOKABLE explicit QNMWBPublicNoticeDetailViewModel(QObject *parent = nullptr);

    QString annId;
    QString HTMLString() const { return m_HTMLString; }
    void setHTMLString(const QString &text);

    void requestAnnDetailWithCompleteBlock(std::function<void(bool success)> completeBlock);

private:
    QString m_HTMLString;
};

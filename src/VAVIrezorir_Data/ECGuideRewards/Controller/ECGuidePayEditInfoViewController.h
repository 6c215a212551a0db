#pragma once
// The messaging-wallet lookup over the whole window (black at 50 %): the binding prompt, then the
// phone entry, then the list of identities the phone finds; "确定" hands the phone and the chosen
// identity to callBackBlock and closes. Nothing is saved here: the settlement page saves.
// Made once by the settlement page and shown again on each wallet row tap. GUI thread.

#include "ECGuideSettlementAccountModel.h"
#include <QWidget>

#include <QPointer>

#include <functional>
#include <memory>

class ECGuideBindingWeChatView;
class ECGuideSearchWechatInfoView;
class ECGuideWechatInfoListView;
class ECGuideWechatPayEditViewModel;

class ECGuidePayEditInfoViewController : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuidePayEditInfoViewController(QWidget *parent = nullptr);
    ~ECGuidePayEditInfoViewController() override;

    bool isOnline = false;
    std::function<void(const QString &phone, const ECGuideWeChatChannelInfoModel &account)> callBackBlock;

    ECGuideWechatPayEditViewModel *viewModel();
    // Over `host`'s window, starting from the binding prompt.
    void show(QWidget *host);
    void close();

    ECGuideBindingWeChatView *bingingWeChatView() const { return m_binding; }
    ECGuideSearchWechatInfoView *searchWechatInfo() const { return m_search; }
    ECGuideWechatInfoListView *wechatInfoList() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearViews();
    void showSearch();
    void lookUp();
    void placeCentred(QWidget *view, int height, int above);

    QString m_wechatPhone;
    std::unique_ptr<ECGuideWechatPayEditViewModel> m_viewModel;
    QPointer<ECGuideBindingWeChatView> m_binding;
    QPointer<ECGuideSearchWechatInfoView> m_search;
    QPointer<ECGuideWechatInfoListView> m_list;
};

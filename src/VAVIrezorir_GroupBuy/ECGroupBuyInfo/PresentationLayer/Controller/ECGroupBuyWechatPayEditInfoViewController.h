#pragma once
// The WeChat split-account binding over the whole window: a dim layer holding one pop-up at a
// time, the phone search first, then the accounts found or the nothing-found notice. The choice
// goes to the caller with the searched phone; nothing is saved here (the editor saves it with
// the record). "下一步" stays off while a lookup runs, and a lookup's answer after "取消", after
// another step or after the flow is gone changes nothing. Neither pushed nor presented; owned by
// its caller. GUI thread.

#include "ECGroupWechatInfoModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ECGroupBuyNoneWechatInfoView;
class ECGroupBuySearchWechatInfoView;
class ECGroupBuyWechatInfoListView;
class ECGroupBuyWechatPayEditViewModel;

class ECGroupBuyWechatPayEditInfoViewController : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyWechatPayEditInfoViewController(QWidget *parent = nullptr);
    ~ECGroupBuyWechatPayEditInfoViewController() override;

    // The searched phone and the account chosen.
    std::function<void(const QString &phone, const ECGroupWechatInfoModel &account)> callBackBlock;

    void show();
    void showSearchPhoneNum();
    void showNoneWechatInfo();
    void showWechatInfoList(const QList<ECGroupWechatInfoModel> &accounts);
    void hiddenSelf();

    ECGroupBuyWechatPayEditViewModel *viewModel();
    ECGroupBuySearchWechatInfoView *searchWechatInfo() const { return m_search; }
    ECGroupBuyNoneWechatInfoView *noneWechatInfo() const { return m_none; }
    ECGroupBuyWechatInfoListView *wechatInfoList() const { return m_list; }
    QList<ECGroupWechatInfoModel> wechatInfoArr() const { return m_accounts; }
    QString wechatPhone() const { return m_phone; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool layOver();
    void placePopUps();
    void search(const QString &text);

    std::unique_ptr<ECGroupBuyWechatPayEditViewModel> m_viewModel;
    QPointer<ECGroupBuySearchWechatInfoView> m_search;
    QPointer<ECGroupBuyNoneWechatInfoView> m_none;
    QPointer<ECGroupBuyWechatInfoListView> m_list;
    QList<ECGroupWechatInfoModel> m_accounts;
    QString m_phone;
};

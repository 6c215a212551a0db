#pragma once
// The views of the messaging-wallet lookup overlay: the binding prompt, the phone entry and the
// single-choice list of the identities found. GUI thread.

#include "ECGuideRewardStyle.h"
#include "ECGuideSettlementAccountModel.h"

#include <QImage>
#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The prompt to bind the phone in the mall first; "已绑定，下一步" goes on to the phone entry.
class ECGuideBindingWeChatView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideBindingWeChatView(QWidget *parent = nullptr);
    std::function<void()> submitBlock;
    QPushButton *submitBtn() const { return m_submitBtn; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentImgView() const { return m_contentImgView; }
    QLabel *promptLabel() const { return m_promptLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_contentImage;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentImgView = nullptr;
    QLabel *m_promptLabel = nullptr;
    QPushButton *m_submitBtn = nullptr;
};

// The phone entry: "查询账号" hands on a text that is not empty (null-like counts as empty, spaces
// do not) and shorter than 20 characters, as typed; else tells "请输入正确的手机号".
class ECGuideSearchWechatInfoView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideSearchWechatInfoView(QWidget *parent = nullptr);
    std::function<void(const QString &)> callBackBlock;
    std::function<void()> cancleBlock;
    QLineEdit *phoneNumField() const { return m_phoneNumField; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *submitBtn() const { return m_submitBtn; }
    ECGuideRewardStyle::HalfLine *line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_messageLabel = nullptr;
    QLineEdit *m_phoneNumField = nullptr;
    ECGuideRewardStyle::HalfLine *m_line = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_submitBtn = nullptr;
};

// One identity of the list: avatar, nickname, "小程序" or "公众号", the app's name and a tick.
class ECGuideWechatInfoCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideWechatInfoCell(QWidget *parent = nullptr);
    void setCellData(const ECGuideWeChatChannelInfoModel &model);
    void setTicked(bool ticked);
    bool isTicked() const { return m_ticked; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *tagLabel() const { return m_tagLabel; }
    QLabel *subTitle() const { return m_subTitle; }
    QLabel *rightIcon() const { return m_rightIcon; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_avatar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tagLabel = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_rightIcon = nullptr;
    bool m_ticked = false;
};

// The identities found, one chosen: the only one, else the last the server marks checked (every
// checked one keeps its tick until a tap moves the choice); "确定"
// hands on the chosen position, or tells "请先选择相应的分账账户".
class ECGuideWechatInfoListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTagBase = 544;
    // One entry widget per identity: a phone is bound in a few apps, and an answer of thousands
    // would build thousands of widgets. Past this many the first are offered.
    static constexpr int kMaxEntries = 50;

    explicit ECGuideWechatInfoListView(QWidget *parent = nullptr);
    void setWechatInfoList(const QList<ECGuideWeChatChannelInfoModel> &list);
    // 0 while nothing is chosen, else kTagBase + the chosen position.
    int selectedIndex() const { return m_selectedIndex; }
    void select(int position);

    std::function<void(int)> callBackBlock;
    std::function<void()> cancleBlock;
    const QList<ECGuideWechatInfoCell *> &cellList() const { return m_cellList; }
    QList<QPushButton *> entryButtons() const { return m_entryButtons; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *submitBtn() const { return m_submitBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titlaLabel = nullptr;
    QScrollArea *m_listBgView = nullptr;
    QWidget *m_listContent = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_submitBtn = nullptr;
    QList<ECGuideWechatInfoCell *> m_cellList;
    QList<QPushButton *> m_entryButtons;
    int m_selectedIndex = 0;
};

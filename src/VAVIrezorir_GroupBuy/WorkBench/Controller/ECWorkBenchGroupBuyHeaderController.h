#pragma once
// The e-commerce workbench's header in the community scene: the leader's three figures (total
// reward, pickup orders awaiting verification, solitaires in progress) as tiles that open their
// pages when the right is held, a tip bar asking for the payment account and a notice bar whose
// title scrolls and opens the announcements. Its height follows the bars (150, +40 tip, +55
// notice) and is reported to the workbench. GUI thread; lives as long as the workbench keeps it.

#include "ECWorkBenchBaseHeaderController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECStatisticsDesMonostratumController;
class ECWorkBenchGroupBuyHeaderViewModel;
class ECWorkBenchGroupBuyMarqueeView;
class QLabel;
class QPushButton;

class ECWorkBenchGroupBuyHeaderController : public ECWorkBenchBaseHeaderController
{
    Q_OBJECT
public:
    static constexpr double kBaseHeight = 150;
    static constexpr double kTipHeight = 40;
    static constexpr double kNoticeHeight = 55;

    Q_INVOKABLE explicit ECWorkBenchGroupBuyHeaderController(QWidget *parent = nullptr);
    ~ECWorkBenchGroupBuyHeaderController() override;

    bool hasLoadHeaderInfo = false;
    ECWorkBenchGroupBuyHeaderViewModel *viewModel();
    QLabel *rewardLabel() const { return m_rewardLabel; }
    QLabel *verificationLabel() const { return m_verificationLabel; }
    QLabel *solitaireLabel() const { return m_solitaireLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *tileButton(int index) const { return m_tiles.value(index); }
    QPushButton *desButton() const { return m_desButton; }
    QPushButton *tipButton() const { return m_tipButton; }
    QPushButton *noticeButton() const { return m_noticeButton; }
    QWidget *noticeBGView() const { return m_noticeBGView; }
    ECWorkBenchGroupBuyMarqueeView *marqueeView() const;
    QString noticeTitle() const { return m_noticeTitle; }
    ECStatisticsDesMonostratumController *desMonostratumController();

    void initSwitchData();
    void doingLoadMessage() override;
    void loadHeaderInfo(bool firstLoad);
    void loadMessageCount();
    float loadheaderHeight();
    void upHeaderUI();
    void reloadSelfHeight();
    void fillData(const QVariantMap &data);
    void headerBtnAction(quint64 index);
    void desBtnAction(QPushButton *button, const QStringList &descriptionDes);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutParts();
    QWidget *parentPage() const;
    void replaceMarquee();
    void typeAction(QPushButton *tile);
    void toWritePayAccountAction();
    void noticeAction();

    std::unique_ptr<ECWorkBenchGroupBuyHeaderViewModel> m_viewModel;
    QWidget *m_figuresView = nullptr;
    QList<QPushButton *> m_tiles;
    QList<QLabel *> m_captions;
    QLabel *m_rewardLabel = nullptr;
    QLabel *m_verificationLabel = nullptr;
    QLabel *m_solitaireLabel = nullptr;
    QPushButton *m_desButton = nullptr;
    QPushButton *m_tipButton = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_tipArrow = nullptr;
    QWidget *m_noticeBGView = nullptr;
    QLabel *m_noticeIcon = nullptr;
    QPushButton *m_noticeButton = nullptr;
    int m_paymentAccountConHeight = 0;
    int m_noticeConHeight = 0;
    QPointer<ECWorkBenchGroupBuyMarqueeView> m_marqueeView;
    QString m_noticeTitle;
    ECStatisticsDesMonostratumController *m_desMonostratumController = nullptr;
};

#pragma once
// The ranking-type switch of a group leaderboard period: one button per board of the period
// (by amount, by orders) over a background picture, and the column title row below them. A
// new period rebuilds the buttons, selects the first board and reports it. GUI thread; owned by
// the page header.

#include "ECActivityLeaderBoardModel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class ECGroupActicityTableTitleView;
class PZImageView;
class QPushButton;

class ECGroupActicityTypeSwitchView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &board)>;

    explicit ECGroupActicityTypeSwitchView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr acticityTypeModel() const { return m_acticityTypeModel; }
    void setActicityTypeModel(const ECActivityLeaderBoardModelPtr &period);
    QStringList headerTitleArr() const { return m_headerTitleArr; }
    void setHeaderTitleArr(const QStringList &titles);
    SelectBlock selectacticityTypeCallBackBlock;

    PZImageView *bgImage() const { return m_bgImage; }
    // The picture the background shows now.
    QString bgImageName() const { return m_bgImageName; }
    ECGroupActicityTableTitleView *titleView() const { return m_titleView; }
    const QList<QPushButton *> &activityTypeBtnArr() const { return m_activityTypeBtnArr; }
    const QList<ECActivityLeaderBoardModelPtr> &dataSource() const { return m_dataSource; }

    void btnClickAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createeUI();
    void createeTypeBtn();
    QPushButton *typeButtonWithTitle(const QString &title);
    void setBackgroundPicture(const QString &name);
    void layoutButtons();

    ECActivityLeaderBoardModelPtr m_acticityTypeModel;
    QStringList m_headerTitleArr;
    PZImageView *m_bgImage = nullptr;
    QString m_bgImageName;
    ECGroupActicityTableTitleView *m_titleView = nullptr;
    bool m_titleHiddenForGood = false;
    QList<QPushButton *> m_activityTypeBtnArr;
    QList<ECActivityLeaderBoardModelPtr> m_dataSource;
};

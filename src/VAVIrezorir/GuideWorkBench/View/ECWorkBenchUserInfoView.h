#pragma once
// The guide workbench's fixed bar: the guide's avatar (a tap opens the account page), "job
// number · name", the store name with its arrow (a tap asks the page to switch the store) and
// the "more" button that opens the quick-entry menu. Blue while the table is near its top; once
// scrolled down it turns into a white bar ("highlighted") without the store line. Reports 0 for
// the store tap and an entry's kind for a chosen quick entry. GUI thread; owned by the page.

#include "ECGuideWorkBenchDataPerformanceModel.h"
#include "ECMenuView.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class PZImageView;
class QLabel;
class QPushButton;
class QVariantAnimation;

class ECWorkBenchUserInfoView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHighlightSeconds = 0.35;

    explicit ECWorkBenchUserInfoView(QWidget *parent = nullptr);
    ~ECWorkBenchUserInfoView() override;

    void setSubBtnActionBlock(std::function<void(qint64 value)> block) { m_subBtnActionBlock = std::move(block); }
    void setDataPerformanceModel(const ECGuideWorkBenchDataPerformanceModel &model);
    bool isHighlighted() const { return m_isHighlighted; }
    void setIsHighlighted(bool highlighted);
    bool isShowRedPoint() const { return m_isShowRedPoint; }
    void setIsShowRedPoint(bool show);

    // The height of the status bar (as a phone shows it) plus the 44-high bar.
    static int headerHeight();
    static int statusBarHeight();

    PZImageView *avatar() const { return m_avatar; }
    PZImageView *avatarView() const { return m_avatar; }
    QLabel *userTitle() const { return m_userTitle; }
    QLabel *nameLabel() const { return m_userTitle; }
    QLabel *storeTitle() const { return m_storeTitle; }
    QLabel *storeLabel() const { return m_storeTitle; }
    QLabel *arrowIcon() const { return m_arrowIcon; }
    QPushButton *quickEntryBtn() const { return m_quickEntryBtn; }
    QPushButton *quickEntryButton() const { return m_quickEntryBtn; }
    QPushButton *switchActionBtn() const { return m_switchActionBtn; }
    QWidget *bottomLineView() const { return m_bottomLineView; }
    // The picture the "more" button carries now.
    QString quickEntryImageName() const { return m_quickEntryImageName; }
    // The menu while it exists (made anew on every opening).
    ECMenuView *menuView() const { return m_menuView; }
    // The colours the bar is drawn in now (they change over the style switch).
    QColor barColor() const { return m_barColor; }
    QColor userTitleColor() const { return m_userTitleColor; }

    // "G0086 · 林导购", or the name alone without a job number.
    static QString nameText(const QString &jobNumber, const QString &guiderName);
    // The "more" picture for the style and the red point.
    static QString quickEntryImage(bool highlighted, bool redPoint);

    void showMenu();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutBar();
    void applyStyle(double progress);
    void updateQuickEntryImage();

    std::function<void(qint64)> m_subBtnActionBlock;
    bool m_isHighlighted = false;
    bool m_isShowRedPoint = false;
    // 0 blue, 1 white; between the two while the switch runs.
    double m_styleProgress = 0;
    QColor m_barColor;
    QColor m_userTitleColor;
    QString m_quickEntryImageName;
    PZImageView *m_avatar = nullptr;
    QLabel *m_userTitle = nullptr;
    QLabel *m_storeTitle = nullptr;
    QLabel *m_arrowIcon = nullptr;
    QPushButton *m_quickEntryBtn = nullptr;
    QPushButton *m_switchActionBtn = nullptr;
    QWidget *m_bottomLineView = nullptr;
    QPointer<ECMenuView> m_menuView;
    QPointer<QVariantAnimation> m_animation;
    bool m_avatarPressed = false;
};

#pragma once
// The guide workbench's fixed header: avatar, "job number · name", store name, the switch-store
// button and the quick-entry button that opens the quick-entry menu (with a red point while
// messages wait). Blue while the table is near its top, compact white once scrolled down.
// Reports 0 for the switch-store button and an entry's kind for a chosen quick entry. GUI
// thread; owned by the workbench page.

#include "ECGuideWorkBenchDataPerformanceModel.h"
#include "ECMenuView.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECWorkBenchUserInfoView : public QWidget
{
    Q_OBJECT
public:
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

    PZImageView *avatarView() const { return m_avatarView; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *storeLabel() const { return m_storeLabel; }
    QPushButton *switchStoreButton() const { return m_switchStoreButton; }
    QPushButton *quickEntryButton() const { return m_quickEntryButton; }
    QWidget *redPoint() const { return m_redPoint; }
    // The menu while it exists (made on the first tap of the quick-entry button).
    ECMenuView *menuView() const { return m_menuView; }

    // "G0086 · 林导购", or the name alone without a job number.
    static QString nameText(const QString &jobNumber, const QString &guiderName);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutHeader();
    void applyLook();
    void showQuickEntries();

    std::function<void(qint64)> m_subBtnActionBlock;
    bool m_isHighlighted = false;
    bool m_isShowRedPoint = false;
    PZImageView *m_avatarView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_storeLabel = nullptr;
    QPushButton *m_switchStoreButton = nullptr;
    QPushButton *m_quickEntryButton = nullptr;
    QWidget *m_redPoint = nullptr;
    QPointer<ECMenuView> m_menuView;
};

#pragma once
// A pop-up card for a short list of text rows: title, rows, a summary under them and the card's
// buttons ("取消" tag 0, the confirm button tag 1). It dims the window, centres the card and
// reports the tapped button's tag; a control opens the list to its full height. An overlay in
// the key window that deletes itself once dismissed. GUI thread.

#include "QNTableView.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;
class QVariantAnimation;

class QNPopListController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    // The first two arguments are always null.
    using SelectedBlock = std::function<void(const QVariant &, const QVariant &, qint64 tag)>;
    using WillDisappearBlock = std::function<void()>;

    static constexpr qint64 kCancelTag = 0;
    static constexpr qint64 kConfirmTag = 1;

    explicit QNPopListController(QWidget *parent = nullptr);

    // `isNeedSelectedStates` is accepted and has no effect.
    static QNPopListController *PopListControllerrWithShowTitle(const QString &title, const QStringList &dataList,
                                                                const QString &detailName, const QString &confirmTitle,
                                                                bool isNeedSelectedStates, SelectedBlock didSelectedBlock,
                                                                WillDisappearBlock willDisappearBlock);

    QString title() const { return m_title; }
    QStringList dataList() const { return m_dataList; }
    QString detailName() const { return m_detailName; }
    QString confirmTitle() const { return m_confirmTitle; }

    QWidget *contentView() const { return m_contentView; }
    QWidget *popView() const { return m_popView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QNTableView *tableView() const { return m_tableView; }
    QLabel *sumInfoLabel() const { return m_sumInfoLabel; }
    QWidget *sumInfoView() const { return m_sumInfoView; }
    QNButton *seeButton() const { return m_seeButton; }
    QNButton *cancelButton() const { return m_cancelButton; }
    QNButton *sendBtn() const { return m_sendBtn; }
    double middleViewHeight() const;

    void show();
    void dismiss();
    void tapEvent(QAbstractButton *sender);
    void seeEvent();

    // Every card on screen, oldest first.
    static QList<QNPopListController *> shownControllers();
    // The card's drawing scale (its bounce on entrance; 1 at rest).
    double cardScale() const { return m_cardScale; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void viewDidLoad();
    void placeCard(double scale = 1.0);
    void bounceCard(int leg, int bounce);

    QString m_title;
    QStringList m_dataList;
    QString m_detailName;
    QString m_confirmTitle;
    SelectedBlock m_didSelectedBlock;
    WillDisappearBlock m_willDisappearBlock;

    QWidget *m_contentView = nullptr;
    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNTableView *m_tableView = nullptr;
    QWidget *m_sumInfoView = nullptr;
    QLabel *m_sumInfoLabel = nullptr;
    QNButton *m_seeButton = nullptr;
    QNButton *m_cancelButton = nullptr;
    QNButton *m_sendBtn = nullptr;
    double m_scale = 1.0;
    int m_bounce = 0;          // the newest entrance; an older one stops
    double m_cardScale = 1.0;  // the card's drawing scale during the entrance
    bool m_loaded = false;
    bool m_dismissed = false;
};

#pragma once
// The task information card: a small white card near the top of the window listing what one
// cyclic guide task is, as the server's label/text rows, over the page dimmed at 5 per cent. It
// loads when presented (the loading indicator until the answer is in); a refused request has
// shown its toast and the pop-up closes itself. A tap on a row or anywhere outside the card
// closes it. The card is 26 points a row plus 10 above and below; longer rows scroll inside it.
//
//     ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(id)->show();
// The caller keeps no pointer: the presented overlay deletes itself after it closed. Made by
// class name too (the router sets "cyclicQuestId", then calls show). GUI thread.

#include "ECPresentationOverlay.h"
#include "ECTipInfoPopViewModel.h"
#include "QNTableView.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECTipInfoPopViewController : public ECPresentationOverlay,
                                   private QNTableViewDataSource,
                                   private QNTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(qint64 cyclicQuestId READ cyclicQuestId WRITE setCyclicQuestId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> cyclicQuestId;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr double kRowHeight = 26;

    Q_INVOKABLE explicit ECTipInfoPopViewController(QWidget *parent = nullptr);
    ~ECTipInfoPopViewController() override;

    static ECTipInfoPopViewController *popViewControllerWithCyclicQuestId(qint64 cyclicQuestId);

    qint64 cyclicQuestId() const { return viewModel()->cyclicQuestId; }
    void setCyclicQuestId(qint64 id) { viewModel()->cyclicQuestId = id; }

    // Presents over the page now on screen, with the cross-dissolve.
    Q_INVOKABLE void show();

    ECTipInfoPopViewModel *viewModel() const;
    // Null until a successful answer built the card.
    QNTableView *tableView() const { return m_tableView; }
    QRect tableViewFrame() const { return m_tableViewFrame; }
    double headerHeight() const { return m_headerHeight; }
    double footerHeight() const { return m_footerHeight; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor tableViewBackgroundColor() const { return m_tableViewBackgroundColor; }

protected:
    void viewDidLoad() override;
    void onClickMaskBtnAction() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void buildCard();
    QRect cardFrame() const;

    mutable std::unique_ptr<ECTipInfoPopViewModel> m_viewModel;
    QPointer<QNTableView> m_tableView;
    QRect m_tableViewFrame;
    double m_headerHeight = 10;
    double m_footerHeight = 10;
    QColor m_backgroundColor;
    QColor m_tableViewBackgroundColor;
};

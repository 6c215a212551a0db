#pragma once
// The order detail's operations row: one rounded button per entry of the detail view model's
// opCommonModes, the first entry at the right and each further one to the left of the one before,
// with a hairline along the top. A tap reports the first entry whose style is the button's tag.
// The row keeps nothing across displays: every setViewModelDetail() starts from an empty row.
// GUI thread; the detail page makes a new row for every display.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QPointer>

#include <functional>

class ECOrderDetailOpMultipleCell;
class QNLineView;
class QPushButton;

class ECGoodsDetailGoodsOpMultipleCellDelegate
{
public:
    virtual ~ECGoodsDetailGoodsOpMultipleCellDelegate() = default;
    virtual void opCellAction(ECOrderDetailOpMultipleCell *, const QNCommonCellModelPtr &) {}
};

class ECOrderDetailOpMultipleCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECOrderDetailOpMultipleCell";
    static constexpr qint64 kCopyStyle = -13;

    explicit ECOrderDetailOpMultipleCell(CellStyle style = CellStyle::Default,
                                         const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                         QWidget *parent = nullptr);

    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECGoodsDetailGoodsOpMultipleCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECGoodsDetailGoodsOpMultipleCellDelegate *delegate() const;

    // The detail page's view model (any view model with an `opCommonModes` list of rows); only
    // that list is read, when building and again at every tap. Rebuilds the whole row.
    template<class ViewModel>
    void setViewModelDetail(ViewModel *viewModel)
    {
        QPointer<QObject> guard(viewModel);
        setOpModesSource(viewModel, [guard, viewModel]() -> QList<QNCommonCellModelPtr> {
            return guard ? QList<QNCommonCellModelPtr>(viewModel->opCommonModes) : QList<QNCommonCellModelPtr>();
        });
    }
    QObject *viewModelDetail() const { return m_viewModelDetail; }

    bool showSep() const { return m_showSep; }
    void setShowSep(bool show);

    // Button target: the tapped button's entry goes to the delegate.
    void opBtnActions(QPushButton *sender);

    // The buttons, first entry first (rightmost first); the hairline, made on first use.
    QList<QPushButton *> buttons() const { return m_buttons; }
    QNLineView *topLine();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOpModesSource(QObject *viewModel, std::function<QList<QNCommonCellModelPtr>()> source);
    void rebuild();
    void layoutButtons();

    QPointer<QObject> m_viewModelDetail;
    std::function<QList<QNCommonCellModelPtr>()> m_opModes;
    bool m_showSep = true;
    QNLineView *m_topLine = nullptr;
    QList<QPushButton *> m_buttons;
    ECGoodsDetailGoodsOpMultipleCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};

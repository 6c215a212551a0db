#pragma once
// One step of a logistics trace: a dot on a vertical time line, the step's text and under it
// the step's time. Row 0 of a section is the latest step (green text, its own dot, no line
// above the dot). Phone numbers inside the text are links: a tap on one is reported to the
// delegate, which dials it; a tap on the text elsewhere is reported separately, so a page that
// shows one step with the arrow can open the full trace. The text is shown as plain text.
//
// A host sets, in this order, the delegate, the model (setBaseModel, an ECLogisticsModel) and the
// index path on every reuse. The delegate is held weakly. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QPointer>

struct ECLogisticsModel;
class ECLogisticsflowCell;
class QLabel;
class XXLinkLabel;

// What a trace cell reports. Both operations are optional: a delegate overrides what it needs.
class ECLogisticsflowCellDelegate
{
public:
    virtual ~ECLogisticsflowCellDelegate() = default;
    // A phone number in the step text was tapped; `data` is the matched text.
    virtual void logisticsflowCellClickString(ECLogisticsflowCell *cell, const QString &data,
                                              const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell);
        Q_UNUSED(data);
        Q_UNUSED(indexPath);
    }
    // The step text was tapped outside any phone number.
    virtual void logisticsflowCellClickLabel(ECLogisticsflowCell *cell, const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell);
        Q_UNUSED(indexPath);
    }
};

class ECLogisticsflowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECLogisticsflowCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);
    ~ECLogisticsflowCell() override;

    // A reused cell of the table, or a new one.
    static ECLogisticsflowCell *cellFromTableView(QNTableView *tableView);
    // A cell of its own, as the pages' height prototype.
    static ECLogisticsflowCell *xibView();

    // The height of `step`'s row in a table `width` wide, as this cell (the prototype: its fonts,
    // its arrow) lays the row out: the text wrapped within its column, the time under it, the
    // margins and the separator line. The texts are measured without filling a cell, and their
    // heights are kept by text, font and width: a trace read again repeats most of its steps.
    double heightForStep(const ECLogisticsModel &step, int width);

    // The delegate: an object that also is an ECLogisticsflowCellDelegate (others are ignored).
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    QNIndexPath indexPath() const { return m_indexPath; }
    // Stores the row and applies its styling (row 0 highlighted).
    void setIndexPath(const QNIndexPath &indexPath);
    bool isShowArrow() const { return m_isShowArrow; }
    // Shows the arrow and wraps the text 27 points earlier.
    void setIsShowArrow(bool isShowArrow);

    // Forward taps to the delegate.
    void showPhoneDelegate(const QString &text);
    void showClickLabelDelegate();

    QWidget *topFlowLineVIew() const { return m_topFlowLineVIew; }
    QWidget *bottomFlowLineView() const { return m_bottomFlowLineView; }
    QLabel *cellImageView() const { return m_cellImageView; }
    XXLinkLabel *cellTitlelabel() const { return m_cellTitlelabel; }
    QLabel *cellSubTitleLabel() const { return m_cellSubTitleLabel; }
    QLabel *arrowsImageView() const { return m_arrowsImageView; }
    // The right inset of the step text.
    int cellTitleLbaleRigCon() const { return m_cellTitleLbaleRigCon; }
    // The picture name the dot shows.
    QString dotImageName() const { return m_dotImageName; }

protected:
    using QNBaseTableViewCell::dataFill;
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void placeTimeLine();

    QPointer<QObject> m_delegate;
    QNIndexPath m_indexPath;
    bool m_isShowArrow = false;
    QWidget *m_topFlowLineVIew = nullptr;
    QWidget *m_bottomFlowLineView = nullptr;
    QLabel *m_cellImageView = nullptr;
    XXLinkLabel *m_cellTitlelabel = nullptr;
    QLabel *m_cellSubTitleLabel = nullptr;
    QLabel *m_arrowsImageView = nullptr;
    int m_cellTitleLbaleRigCon = 15;
    QString m_dotImageName;
};

/*
 * Lists the tags found for a search text and hands the one tapped, or one newly created, to
 * onClickNewTagSuccessBlock. searchAction sets the text on the view model and starts a header
 * refresh; the table then reads its rows from the view model's data list. The same text, kept in
 * m_searchKey, drives the highlighting in the rows and is passed on when the header bar asks for a
 * new tag. That bar appears only with the permission to add tags.
 */
#include "ECTaggingListViewController.h"

#include "ECCustomerPermissionsViewModel.h"
#include "ECTaggingListHeaderView.h"
#include "ECTaggingStyle.h"
#include "ECTaggingViewModel.h"
#include "QNAlertView.h"
#include "QNMarkupLabel.h"
#include "QNRefreshControl.h"
#include "QNString.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"

#include <QLabel>
#include <QPointer>

namespace {
// Plain runs of `text` as markup, each run escaped on its own, the runs of the key in `colour`.
QString taggingListHighlighted(const QString &text, const QString &key, const QColor &colour)
{
    const QNString::AttributedString attributed = QNString::setAttributeWithText(text, key);
    QString html;
    qsizetype i = 0;
    while (i < attributed.string.size()) {
        // Extends j while the colour stays the same, so each pass takes one whole run. "new VIP
        // tag" with the key "VIP" splits into "new ", "VIP" and " tag", and only the middle one
        // gets a span.
        const auto runColour = attributed.colorAt(i);
        qsizetype j = i + 1;
        while (j < attributed.string.size() && attributed.colorAt(j) == runColour)
            ++j;
        // Escaping comes after the cut: done earlier, it would lengthen the text and shift the
        // positions that colorAt is asked about.
        const QString run = attributed.string.mid(i, j - i).toHtmlEscaped();
        // Both values go into one arg call, so a tag name that itself contains "%1" is not
        // substituted again.
        if (runColour)
            html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour.name(), run);
        else
            html += run;
        i = j;
    }
    return html;
}

// The row: the tag name on the left (the key highlighted), "选择" on the right.
class ECTaggingListCell : public QNTableViewCell
{
public:
    // The identifier must match the one used for dequeuing, or no cell would be reused.
    ECTaggingListCell() : QNTableViewCell(CellStyle::Default, QStringLiteral("cell"))
    {
        title = new QNMarkupLabel(contentView());
        title->setFont(ECTaggingStyle::systemFont(15));
        ECTaggingStyle::setTextColor(title, ECTaggingStyle::listTitleColor());
        detail = new QLabel(QStringLiteral("选择"), contentView());
        detail->setFont(ECTaggingStyle::systemFont(15));
        ECTaggingStyle::setTextColor(detail, ECTaggingStyle::listDetailColor());
        detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QNMarkupLabel *title = nullptr;
    QLabel *detail = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QNTableViewCell::resizeEvent(event);
        const int h = height();
        detail->setGeometry(width() - 15 - 60, 0, 60, h);
        // The title ends 10 pixels before the detail label. At width 375 it spans 15 to 290 and
        // the label 300 to 360; below a width of 100 the title's width stays at 0.
        title->setGeometry(15, 0, std::max(0, width() - 15 - 60 - 25), h);
    }
};
} // namespace

ECTaggingListViewController::ECTaggingListViewController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECTaggingListViewController::~ECTaggingListViewController() = default;

ECTaggingViewModel *ECTaggingListViewController::taggingViewModel()
{
    // Created on first use, taking over the customer id known by then. The list type stays 0 until
    // searchAction sets it to 1.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaggingViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        m_viewModel->listType = 0;
    }
    return m_viewModel.get();
}

QNBaseViewModel *ECTaggingListViewController::viewModel() { return taggingViewModel(); }

void ECTaggingListViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    // The accessor copies the id only when it creates the view model, so one that already exists
    // has to be given the new id here.
    taggingViewModel()->queryWid = wid;
}

bool ECTaggingListViewController::isAddTagsPermissions() const
{
    // Worked out anew on each call from the current customerListType, so a changed list type shows
    // at the next reload of the table.
    return ECCustomerPermissionsViewModel::initWithCustomerListType(customerListType).isNewTagsPermission();
}

ECTaggingListHeaderView *ECTaggingListViewController::headerView() { return m_headerView; }

void ECTaggingListViewController::viewDidLoad()
{
    // The base would load at once; this list loads only for a search text.
    QNBaseTableViewController::viewDidLoad();
    setRefreshHeader();
    setRefreshFooter();
}

void ECTaggingListViewController::searchAction(const QString &text)
{
    // A search may come before the page was ever shown; loading the view first sets up the refresh
    // header that the last step starts. The text and list type are set before that step so that
    // the load it triggers finds them.
    loadViewIfNeeded();
    m_searchKey = text;
    ECTaggingViewModel *model = taggingViewModel();
    model->tagName = text;
    model->listType = 1;
    tableHeaderBeginRefreshing();
}

ECCTagsPageListModelPtr ECTaggingListViewController::tagAt(int row)
{
    // The row is checked against the converted list, and a row outside it gives null. Callers must
    // allow for that: the cell then shows an empty name and a tap does nothing.
    const ECCTagsPageListModelList tags = ECTaggingViewModel::tagsOf(taggingViewModel()->dataList());
    if (row < 0 || row >= tags.size())
        return nullptr;
    return tags.at(row);
}

int ECTaggingListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(taggingViewModel()->dataList().size());
}

QNTableViewCell *ECTaggingListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    // A plain C++ cast, as the cell class has no Q_OBJECT for qobject_cast. An empty pool or a
    // cell of another type gives null, and a new cell is made.
    auto *cell = dynamic_cast<ECTaggingListCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("cell")));
    if (!cell)
        cell = new ECTaggingListCell;
    const ECCTagsPageListModelPtr tag = tagAt(indexPath.row);
    const QString name = tag ? tag->tagName : QString();
    // Set on every pass, since a reused cell still holds the name and highlighting of its former
    // row.
    cell->title->setText(taggingListHighlighted(name, m_searchKey, ECTaggingStyle::highlightColor()));
    return cell;
}

double ECTaggingListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaggingStyle::kListRowHeight;
}

double ECTaggingListViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // Tests the same permission as the header view method below; the two must agree, or there
    // would be an empty strip or a bar without height.
    return isAddTagsPermissions() ? ECTaggingListHeaderView::viewHeight : 0;
}

QWidget *ECTaggingListViewController::tableViewViewForHeaderInSection(QNTableView *table, int)
{
    if (!isAddTagsPermissions())
        return nullptr;
    // The table recycles its section views on every reload: the bar is taken from its pool.
    const QString identifier = QStringLiteral("ECTaggingListHeaderView");
    auto *bar = qobject_cast<ECTaggingListHeaderView *>(table->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    if (!bar) {
        bar = new ECTaggingListHeaderView;
        QNTableView::setHeaderFooterReuseIdentifier(bar, identifier);
        // The block is installed once and stays with the bar while it is recycled, so it holds the
        // page weakly and checks it on each tap.
        QPointer<ECTaggingListViewController> self(this);
        bar->onClickTapActionBlock = [self] {
            if (self)
                self->createTag();
        };
    }
    m_headerView = bar;
    return bar;
}

void ECTaggingListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECCTagsPageListModelPtr tag = tagAt(indexPath.row);
    if (!tag)
        return;
    // Marked before the block runs, so the receiver already sees the tag as selected.
    tag->isSelected = true;
    if (onClickNewTagSuccessBlock)
        onClickNewTagSuccessBlock(tag);
}

void ECTaggingListViewController::createTag()
{
    // The page may close while the request runs or while the alert is open, so both callbacks
    // check it. The tag is captured by the inner one and reaches the block only after the alert is
    // answered; a null tag ends here without an alert.
    QPointer<ECTaggingListViewController> self(this);
    taggingViewModel()->onClickHeaderViewTapAction(m_searchKey, [self](const ECCTagsPageListModelPtr &tag) {
        if (!self || !tag)
            return;
        QNAlertView::ask(
            [self, tag](int) {
                if (self && self->onClickNewTagSuccessBlock)
                    self->onClickNewTagSuccessBlock(tag);
            },
            QString(), QStringLiteral("标签增加成功"), QString(), {QStringLiteral("知道了")});
    });
}

QString ECTaggingListViewController::descriptionForEmptyDataSet(QNTableView *)
{
    // Only "未搜索到" takes its own style; the searched name keeps the empty view's, escaped.
    return QStringLiteral("<span style=\"font-size:13px;color:%1\">未搜索到</span> “%2”")
        .arg(ECTaggingStyle::emptyKeyColor().name(), taggingViewModel()->tagName.toHtmlEscaped());
}

#include "moc_ECTaggingListViewController.cpp"

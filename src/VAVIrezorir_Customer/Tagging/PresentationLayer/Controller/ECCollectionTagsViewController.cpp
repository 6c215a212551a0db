/*
 * Shows the merchant's tags as a cloud, lets the user choose some in the library or in a search,
 * and puts the chosen ones on one customer or a batch. Loads go through the tagging service, whose
 * rows are merged with the choice before they reach the cloud. The choice lives in
 * m_selectTagsArr, newest first, and outlasts refreshes and searches. The cloud's search key
 * decides which list is shown and the service's tagName which list is loaded, so the two must
 * change together. Confirming copies the choice into the service, starts the marking and leaves
 * the page on success.
 */
#include "ECCollectionTagsViewController.h"

#include "ECCustomerTagListViewController.h"
#include "ECCollectionTagsHeaderView.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCustomerTagsView.h"
#include "ECTagTextPopController.h"
#include "ECTaggingStyle.h"
#include "ECTaggingViewModel.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNDispatch.h"
#include "QNGeneralButtonsView.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIResponder_Callback.h"

#include <QLabel>

namespace {
// Seconds between taking a tag in a search and the return to the library, see
// addCollectionTagItem().
constexpr double kCollectionTagsReturnSeconds = 0.35;
// Height of the confirm bar alone; layoutPage() adds the extra bottom room some screens need.
constexpr int kCollectionTagsBarHeight = 60;

// Text made only of spaces counts as none, so searchAction() sends no query for it.
bool collectionTagsHasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}
} // namespace

ECCollectionTagsViewController::ECCollectionTagsViewController(QWidget *parent) : QNBaseViewController(parent) {}

ECCollectionTagsViewController::~ECCollectionTagsViewController()
{
    // The collection outlives this part of the page for a moment: it must not ask it anything.
    if (m_tagsView) {
        m_tagsView->collectionView()->setEmptyDataSetSource(nullptr);
        m_tagsView->collectionView()->setEmptyDataSetDelegate(nullptr);
    }
}

// Kept twice: the service needs it for its queries, and the page reads its own copy when it marks
// a single customer.
void ECCollectionTagsViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    listViewModel()->queryWid = wid;
}

// Built on first use, so setQueryWid() may come before viewDidLoad(). List type 1 asks for every
// tag of the merchant, not just those the customer already has.
ECTaggingViewModel *ECCollectionTagsViewController::listViewModel()
{
    if (!m_listViewModel) {
        m_listViewModel = QNBaseViewModel::viewModelWithVC<ECTaggingViewModel>(this);
        m_listViewModel->queryWid = m_queryWid;
        m_listViewModel->listType = 1;
    }
    return m_listViewModel.get();
}

// Built on first use as a child of the page. Code that must not create the cloud as a side effect
// tests m_tagsView itself, as layoutPage() and isLibraryMode() do.
ECCustomerTagsView *ECCollectionTagsViewController::tagsView()
{
    if (!m_tagsView) {
        m_tagsView = new ECCustomerTagsView(this);
        QPointer<ECCollectionTagsViewController> self(this);
        m_tagsView->setShowSheetBlock([self](qint64 index) {
            if (self)
                self->showTagListSheetView(index);
        });
    }
    return m_tagsView;
}

QNGeneralButtonsView *ECCollectionTagsViewController::bottomBtnView()
{
    if (!m_bottomBtnView) {
        // Starts pale because nothing is chosen yet; setbottomBtnViewStyle() repaints it with each
        // change of the choice.
        const QList<QNGeneralButtonsModel> models{
            QNGeneralButtonsModel::model(QStringLiteral("确认"), QStringLiteral("ok"), QNGeneralButtonTypePale)};
        m_bottomBtnView = new QNGeneralButtonsView(QRect(), 0, models, this);
        QPointer<ECCollectionTagsViewController> self(this);
        m_bottomBtnView->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
            if (self)
                self->onClickBottomBtnAction();
        });
    }
    return m_bottomBtnView;
}

// The list is a fresh one, but its records are shared with the service: changing a tag's fields
// reaches the service's row, while adding or removing entries here does not.
ECCTagsPageListModelList ECCollectionTagsViewController::dataList()
{
    return ECTaggingViewModel::tagsOf(listViewModel()->dataList());
}

ECCTagsPageListModelList ECCollectionTagsViewController::searchDataList()
{
    return ECTaggingViewModel::tagsOf(listViewModel()->searchDataList);
}

// Tells whether the cloud shows the library rather than a search. A page whose cloud is not built
// yet counts as library.
bool ECCollectionTagsViewController::isLibraryMode() const
{
    return !m_tagsView || QNString::isEmpty(m_tagsView->searchKey());
}

void ECCollectionTagsViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QPointer<ECCollectionTagsViewController> self(this);
    // The cloud's collection carries the refresh controls: a pull loads the first page, a
    // pull-up the next one; the footer shows once there is more.
    QNTableView *collection = tagsView()->collectionView();
    // The page pointer is tested again after the load because other code runs in between and may
    // have ended the page.
    m_refreshHeader = new QNRefreshHeader([self] {
        if (!self)
            return;
        self->loadData(true);
        if (self && self->dismissKeyboardBlock)
            self->dismissKeyboardBlock();
    });
    m_refreshHeader->lastUpdatedTimeLabel()->hide();
    collection->setRefreshHeader(m_refreshHeader);
    m_refreshFooter = new QNRefreshFooter([self] {
        if (!self)
            return;
        self->loadData(false);
        if (self && self->dismissKeyboardBlock)
            self->dismissKeyboardBlock();
    });
    m_refreshFooter->setRefreshHidden(true);
    collection->setRefreshFooter(m_refreshFooter);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    ECCustomerTagsView *cloud = tagsView();
    cloud->show();
    bottomBtnView()->addSuperView(this);
    bottomBtnView()->show();
    cloud->setOnClickCollectionItemActionBlock([self](const ECCTagsPageListModelPtr &tag) {
        if (self)
            self->onClickCollectionItem(tag);
    });
    cloud->setCollectionViewDidScrollBlock([self] {
        if (self && self->dismissKeyboardBlock)
            self->dismissKeyboardBlock();
    });

    setbottomBtnViewStyle();
    // A resize that came before the cloud existed was skipped by layoutPage(), so the geometry is
    // set here once more.
    layoutPage();
    loadData();
}

void ECCollectionTagsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECCollectionTagsViewController::layoutPage()
{
    if (!m_tagsView)
        return;
    // The bar's room stays kept while a search hides the bar, so the cloud does not jump.
    const int barHeight = m_bottomBtnView ? kCollectionTagsBarHeight + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0) : 0;
    // A page 800 high with a bar of 60 + 34 leaves the cloud 706. The lower bound keeps a very
    // small page from giving a negative height.
    m_tagsView->setGeometry(0, 0, width(), std::max(0, height() - barHeight));
}

void ECCollectionTagsViewController::loadData()
{
    // A refresh already running would swallow the new one (a search typed while the library
    // loads): the new load goes out anyway, and the service drops the older answer.
    if (m_refreshHeader && !m_refreshHeader->isRefreshing())
        m_refreshHeader->beginRefreshing();
    else
        loadData(true);
}

void ECCollectionTagsViewController::hideRefreshHeader()
{
    if (m_refreshHeader)
        m_refreshHeader->setRefreshHidden(true);
}

// Loads the first page or the next one. The row count before the load is noted so that the answer
// can tell how many rows it brought; a refresh starts from 0 because it replaces the list.
void ECCollectionTagsViewController::loadData(bool isRefresh)
{
    QPointer<ECCollectionTagsViewController> self(this);
    m_rowsBeforeLoad = isRefresh ? 0 : shownRows();
    listViewModel()->loadDatas(
        isRefresh,
        [self, isRefresh](bool more) {
            if (!self)
                return;
            // The tag system 2.0 always reports more, so a short page is what ends the paging:
            // with a page size of 10, going from 20 rows to 27 brought 7 and is the last page.
            // Count before reloadtagsView(), which can add chosen tags to the rows; 7 loaded rows
            // plus 3 chosen ones would pass for a full page.
            self->m_lastPageFull = self->shownRows() - self->m_rowsBeforeLoad >= ECTaggingViewModel::kPageSize;
            // This only queues its work, so reloadtagsView() below fills the cloud first and the
            // queued part measures the new content.
            self->collectionViewDidFinishTriggerHeader(isRefresh, true, more);
            self->reloadtagsView();
        },
        [self, isRefresh] {
            // A failed load leaves both paging flags as the last successful one set them.
            if (self)
                self->collectionViewDidFinishTriggerHeader(isRefresh, false);
        });
}

// Goes by the service's tagName, which also steers the load, and not by the cloud's search key.
qsizetype ECCollectionTagsViewController::shownRows()
{
    ECTaggingViewModel *model = listViewModel();
    return QNString::isEmpty(model->tagName) ? model->dataList().size() : model->searchDataList.size();
}

void ECCollectionTagsViewController::collectionViewDidFinishTriggerHeader(bool isHeader, bool reload, bool more)
{
    m_haveMoreDatas = more;
    collectionViewDidFinishTriggerHeader(isHeader, reload);
}

// Ends the refresh controls after a load and decides whether the footer shows. `reload` is false
// after a failure; then only the empty state is redrawn, and only when the library has no rows.
void ECCollectionTagsViewController::collectionViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // Queued and bound to the page: a page closed meanwhile gets nothing.
    QNDispatch::async(this, [this, isHeader, reload] {
        QNTableView *collection = tagsView()->collectionView();
        // No empty state before the first load has ended.
        if (!collection->emptyDataSetSource()) {
            collection->setEmptyDataSetSource(this);
            collection->setEmptyDataSetDelegate(this);
        }
        if (reload)
            collection->reloadData();
        else if (listViewModel()->dataList().isEmpty())
            collection->reloadEmptyDataSet();
        if (isHeader && m_refreshHeader)
            m_refreshHeader->endRefreshing();
        if (!m_refreshFooter)
            return;
        // Both must hold: the service expects more rows and the last page came full.
        const bool more = m_haveMoreDatas && m_lastPageFull;
        // A cloud shorter than the page has nothing below to pull up to: the next page is
        // fetched at once instead of showing the load-more text under it.
        const bool wasHidden = m_refreshFooter->isRefreshHidden();
        // Hidden for now; each branch below either leaves it so or sets it again, which is why its
        // former state is read first.
        m_refreshFooter->setRefreshHidden(true);
        const bool fillsPage = collection->contentHeight() > collection->height();
        // Needs a successful load: after a failure the old flags could still promise more, and the
        // page would ask again without end. The chain of fetches stops once the cloud is taller
        // than its view or a page comes short.
        if (reload && more && !fillsPage) {
            if (!isHeader)
                m_refreshFooter->endRefreshing();
            loadData(false);
        } else if (isHeader || (wasHidden && more)) {
            // A refresh settles the footer anew. The other case follows an automatic fetch, during
            // which the footer was hidden: it appears now, also when that fetch failed, so the
            // user can pull up to try again.
            m_refreshFooter->setRefreshHidden(!more);
            if (isHeader && m_refreshFooter->isRefreshing())
                m_refreshFooter->endRefreshing();
            // A footer that ended an earlier list would otherwise keep saying there is nothing
            // more.
            if (more && m_refreshFooter->state() == QNRefreshFooter::State::NoMoreData)
                m_refreshFooter->resetNoMoreData();
        } else {
            // An ordinary pull-up: the footer gets its former visibility back and ends either
            // ready for another pull or as finished.
            m_refreshFooter->setRefreshHidden(wasHidden);
            if (more)
                m_refreshFooter->endRefreshing();
            else
                m_refreshFooter->endRefreshingWithNoMoreData();
        }
    });
}

QString ECCollectionTagsViewController::descriptionForEmptyDataSet(QNTableView *) { return QStringLiteral("暂无数据"); }

QPixmap ECCollectionTagsViewController::imageForEmptyDataSet(QNTableView *)
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_placeholder_noMessage")));
}

// The offset is the distance between the two middles. In a window 800 high, a table 600 high
// starting at 60 gives 400 - 60 - 300 = 40.
double ECCollectionTagsViewController::verticalOffsetForEmptyDataSet(QNTableView *table)
{
    // In the middle of the screen, wherever the collection sits.
    QWidget *screen = table->window();
    const double top = table->mapTo(screen, QPoint(0, 0)).y();
    return screen->height() / 2.0 - top - table->height() / 2.0;
}

void ECCollectionTagsViewController::emptyDataSetWillAppear(QNTableView *table)
{
    // Goes back to the top, since an offset left from a longer list could put the empty state out
    // of view.
    table->setContentOffsetY(0, true, 500);
}

// Merges the choice into the library rows and hands the cloud the list of the current mode. Call
// it after each change of the choice or the rows.
void ECCollectionTagsViewController::reloadtagsView()
{
    const bool library = isLibraryMode();
    const ECCTagsPageListModelList chosen = m_selectTagsArr;
    QList<qint64> chosenIds;
    for (const ECCTagsPageListModelPtr &tag : chosen)
        chosenIds << tag->tagId;

    // The library: the chosen records first, never beside the server's copy of the same tag.
    QList<QNBaseModelPtr> &rows = listViewModel()->dataList();
    // With C chosen, rows A, B, C become C, A, B. The chosen record is kept instead of the loaded
    // one because it carries the selection, the picked values and the entered text.
    QList<QNBaseModelPtr> rebuilt;
    for (const ECCTagsPageListModelPtr &tag : chosen)
        rebuilt << tag;
    for (const ECCTagsPageListModelPtr &tag : ECTaggingViewModel::tagsOf(rows)) {
        if (!chosenIds.contains(tag->tagId))
            rebuilt << tag;
    }
    // This writes to the service's own list, so shownRows() later counts chosen tags that no
    // loaded page held.
    rows = rebuilt;

    ECCTagsPageListModelList shown;
    if (library) {
        shown = dataList();
    } else {
        shown = searchDataList();
        // Search results keep their order. They are separate records from the chosen ones, so the
        // selection is carried over by tag id.
        for (const ECCTagsPageListModelPtr &tag : shown) {
            if (tag && chosenIds.contains(tag->tagId))
                tag->isSelected = true;
        }
    }
    tagsView()->setTagsArr(shown);
    tagsView()->reloadData();
}

// Asks for an attribute tag's values or a text tag's text; a tag of another type opens nothing.
// The index refers to the list of the current mode and is checked because that list may have
// changed since the cloud was drawn.
void ECCollectionTagsViewController::showTagListSheetView(qint64 index)
{
    const bool library = isLibraryMode();
    const ECCTagsPageListModelList list = library ? dataList() : searchDataList();
    if (index < 0 || index >= list.size())
        return;
    const ECCTagsPageListModelPtr tag = list.at(index);
    if (!tag)
        return;
    QPointer<ECCollectionTagsViewController> self(this);
    if (tag->type == ECCTagsPageListModel::TypeMultipleValues || tag->type == ECCTagsPageListModel::TypeSingleValue) {
        auto *sheet = new ECCustomerTagListViewController;
        // Answered: the sheet's own choice decides. Closed without an answer (the dimmed area),
        // the sheet has cleared the tag's values, so the tag is withdrawn: an attribute tag is
        // never sent without a value.
        auto answered = std::make_shared<bool>(false);
        sheet->setIsRadio(tag->type == ECCTagsPageListModel::TypeSingleValue);
        sheet->setTableDataSource(tag->tagAttrValues);
        sheet->setSelectBlock([self, tag, answered](const QList<qint64> &ids) {
            *answered = true;
            if (!self)
                return;
            // Confirming with no value picked deselects the tag, and handOn() then takes it out of
            // the choice.
            tag->isSelected = !ids.isEmpty();
            self->handOn(tag);
        });
        // Compares records, not ids, so closing the sheet of a tag that was not chosen changes
        // nothing. With the page as context, the connection ends when the page does.
        QObject::connect(sheet, &QObject::destroyed, this, [this, tag, answered] {
            if (!*answered && m_selectTagsArr.contains(tag))
                withdraw(tag);
        });
        sheet->show();
    } else if (tag->type == ECCTagsPageListModel::TypeText) {
        ECTagTextPopController *pop = ECTagTextPopController::popWithModel(tag, [self, tag](const QString &text) {
            if (!self)
                return;
            tag->isSelected = true;
            tag->textTagContent = text;
            self->handOn(tag);
        });
        if (pop)
            pop->show();
    }
}

// Passes an answered tag on by the mode at the time of the answer: in the library it joins the
// choice in place, in a search it also leads back to the library.
void ECCollectionTagsViewController::handOn(const ECCTagsPageListModelPtr &tag)
{
    if (isLibraryMode())
        onClickCollectionItem(tag);
    else
        addCollectionTagItem(tag);
}

// Takes a tag out of the choice. Its row stays in the library and lands behind the tags still
// chosen.
void ECCollectionTagsViewController::withdraw(const ECCTagsPageListModelPtr &tag)
{
    tag->isSelected = false;
    m_selectTagsArr.removeAll(tag);
    setbottomBtnViewStyle();
    reloadtagsView();
}

// Brings the choice in line with the tag's isSelected, which must be set before the call. Where
// the two already agree, as when a chosen tag gets other values, only the display is renewed.
void ECCollectionTagsViewController::onClickCollectionItem(const ECCTagsPageListModelPtr &tag)
{
    if (!tag)
        return;
    const bool held = m_selectTagsArr.contains(tag);
    if (held && !tag->isSelected)
        m_selectTagsArr.removeAll(tag);
    else if (!held && tag->isSelected)
        m_selectTagsArr.prepend(tag);
    setbottomBtnViewStyle();
    reloadtagsView();
}

void ECCollectionTagsViewController::addCollectionTagItem(const ECCTagsPageListModelPtr &tag)
{
    if (!tag)
        return;
    // Cleared before anything else so that the library is already the current mode for whatever
    // runs before the delayed return.
    tagsView()->setSearchKey(QString());
    listViewModel()->tagName = QString();
    // Matched by id because a search brings its own record of the tag. If T is chosen in the
    // library and its copy T2 is picked here, T2 takes the place of T; a deselected T2 just
    // removes T.
    m_selectTagsArr.removeIf([&tag](const ECCTagsPageListModelPtr &held) { return held->tagId == tag->tagId; });
    if (tag->isSelected)
        m_selectTagsArr.prepend(tag);
    if (addCollectionTagBlock)
        addCollectionTagBlock();
    // Back to the library a moment later; bound to the page, so a page closed meanwhile is
    // never touched.
    QPointer<ECCollectionTagsViewController> self(this);
    PZAnimationClock::after(kCollectionTagsReturnSeconds, this, [self] {
        if (self)
            self->searchAction(QString());
    });
    setbottomBtnViewStyle();
}

// Switches between library and search. The service's tagName has to be set before the load, which
// picks its target list by it. The confirm button is hidden while a search text is set, and text
// without content only redraws the rows already held.
void ECCollectionTagsViewController::searchAction(const QString &text)
{
    tagsView()->setSearchKey(text);
    bottomBtnView()->setVisible(QNString::isEmpty(text));
    layoutPage();
    listViewModel()->tagName = text;
    if (collectionTagsHasText(text))
        loadData();
    else
        reloadtagsView();
}

// Changes the look only: a pale button can still be tapped, and onClickBottomBtnAction() returns
// when nothing is chosen.
void ECCollectionTagsViewController::setbottomBtnViewStyle()
{
    QNGeneralButtonsView *bar = bottomBtnView();
    if (QNGeneralButtonsViewButton *button = bar->getButtonWithIndex(0))
        bar->setBtn(button, m_selectTagsArr.isEmpty() ? QNGeneralButtonTypePale : QNGeneralButtonTypeFilled);
}

void ECCollectionTagsViewController::onClickBottomBtnAction()
{
    // One tap, one marking: taps while a marking is on its way are ignored.
    if (m_submitting)
        return;
    // Under the tag system 2.0 an attribute tag whose values were all cleared (its sheet closed
    // without an answer) is withdrawn rather than sent without a value. The old back end marks
    // a tag as tapped, whatever values its record carries.
    if (ECCustomerPublicViewModel::cachedStatus() == ECCustomerPublicViewModel::StatusTagSystem2) {
        // Loops over a copy because withdraw() removes entries from m_selectTagsArr. This step
        // comes before the checks for an empty or too long choice, as it can shorten it.
        const ECCTagsPageListModelList held = m_selectTagsArr;
        for (const ECCTagsPageListModelPtr &tag : held) {
            // A tag that lists no values at all is not withdrawn here; the service checks chosen
            // values itself before sending.
            if (tag->isAttributeTag() && !tag->tagAttrValues.isEmpty()
                && ECCTagsAttrValueModel::selectedAttrIds(tag->tagAttrValues).isEmpty())
                withdraw(tag);
        }
    }
    if (m_selectTagsArr.isEmpty())
        return;
    // With 11 chosen, nothing is sent and the choice stays as it is for the user to trim.
    if (m_selectTagsArr.size() > kMaxTags) {
        QNSVP::showSVPWithType(1, QStringLiteral("最多可选择 10 个标签"), 2, true, nullptr);
        return;
    }
    ECTaggingViewModel *model = listViewModel();
    model->customerWids.clear();
    // Type 0 marks the queried customer, type 1 the selected rows, skipping null ones. Another
    // type leaves the list empty.
    if (m_type == 0) {
        model->customerWids << m_queryWid;
    } else if (m_type == 1) {
        for (const ECMyCustomerRow &row : m_selectedCustomerArr) {
            if (row)
                model->customerWids << row->wid;
        }
    }
    // Both forms are filled, ids for the old back end and entries for the tag system 2.0. They are
    // cleared first because the service lives as long as the page, and a second try would
    // otherwise send the tags twice.
    model->tagIds.clear();
    model->listAddUserTagInfo.clear();
    for (const ECCTagsPageListModelPtr &tag : m_selectTagsArr) {
        model->tagIds << tag->tagId;
        const QVariantMap entry = ECTaggingViewModel::userTagInfoOf(*tag);
        model->listAddUserTagInfo << entry;
    }

    // Set before the call, since a refused marking may answer its error block at once; set
    // afterwards, the flag would stay on and block later taps.
    m_submitting = true;
    showLoading();
    QPointer<ECCollectionTagsViewController> self(this);
    model->markCustomerTaguccessBlock(
        [self](bool result) {
            if (!self)
                return;
            self->m_submitting = false;
            self->hideLoading();
            // Without success the page stays open with its choice.
            if (!result)
                return;
            QNSVP::showSVPWithType(2, QStringLiteral("打标签成功"), 2, true, nullptr);
            // The page that opened this one is told to reload its tags: the customer's detail for
            // a single marking, the customer list otherwise. This happens before the pop, while
            // this page still exists.
            const QString receiver = self->m_type == 0 ? QStringLiteral("ECMyCustomerDetailLabelViewController")
                                                       : QStringLiteral("ECMyCustomerViewController");
            UIResponder_Callback::performOperationWithCallbackControllers(
                self, {receiver}, {{QStringLiteral("operationType"), QStringLiteral("kReloadCustomerDetailTagsList")}});
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            if (!self)
                return;
            // The reason has already been shown, so the message is ignored. The choice is kept,
            // and another tap sends the marking again.
            self->m_submitting = false;
            self->hideLoading();
        });
}

#include "moc_ECCollectionTagsViewController.cpp"

/*
 * Lists guides for one choice, with a footer button for choosing none and a bar button that opens
 * the search page. A row tap and the footer button both end in answer, which calls
 * didSelectGuideBlock and closes the page. The search page gets the block itself, so a guide found
 * there reaches the opener without passing through answer. The opener or setArgs supplies the
 * block and the current guide's id, which is kept in the view model.
 */
#include "ECSettlementSelectGuideViewController.h"

#include "QNRoundedBox.h"

#include "ECSettlementSearchGuideViewController.h"
#include "ECSettlementListBar.h"
#include "ECSettlementPersonnelStyle.h"
#include "ECSettlementSelectGuideCell.h"
#include "QNPageOpen.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QPushButton>

namespace {
const QString kSelectGuideCellId = QStringLiteral("ECSettlementSelectGuideCell");
} // namespace

ECSettlementSelectGuideViewController::ECSettlementSelectGuideViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECSettlementSelectGuideViewController::~ECSettlementSelectGuideViewController() = default;

QNBaseViewModel *ECSettlementSelectGuideViewController::viewModel()
{
    return guideViewModel();
}

// The view model is made on first request, so an opener can set selectedGuideWid before the page
// has loaded.
ECSettlementSelectGuideViewModel *ECSettlementSelectGuideViewController::guideViewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementSelectGuideViewModel>(this);
    return m_viewModel.get();
}

// Reads the two known keys from a by-name parameter map and lists in taken the ones it accepted,
// so the caller can tell which values were used.
ECSettlementSelectGuideViewController::Args ECSettlementSelectGuideViewController::fromVariantMap(const QVariantMap &params,
                                                                                                  QStringList *taken)
{
    Args args;
    QStringList took;
    // Only a block made inside the app has this exact type; anything else under the key is ignored.
    const QVariant block = params.value(QStringLiteral("didSelectGuideBlock"));
    if (block.metaType() == QMetaType::fromType<DidSelectGuideBlock>()) {
        args.didSelectGuideBlock = block.value<DidSelectGuideBlock>();
        took << QStringLiteral("didSelectGuideBlock");
    }
    const QVariant wid = params.value(QStringLiteral("viewModel.selectedGuideWid"));
    bool ok = false;
    const qint64 value = wid.toLongLong(&ok);
    // A missing key or text such as "abc" fails the conversion and leaves the id unset. The text
    // "12" is accepted as 12, and 0 counts as a given value.
    if (wid.isValid() && ok) {
        args.selectedGuideWid = value;
        took << QStringLiteral("viewModel.selectedGuideWid");
    }
    if (taken)
        *taken = took;
    return args;
}

QStringList ECSettlementSelectGuideViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSettlementSelectGuideViewController::setArgs(const Args &args)
{
    if (args.didSelectGuideBlock)
        didSelectGuideBlock = args.didSelectGuideBlock;
    // Tests for presence, not for a nonzero id: a passed 0 replaces the earlier selection, while
    // an absent id leaves it alone.
    if (args.selectedGuideWid)
        guideViewModel()->selectedGuideWid = *args.selectedGuideWid;
}

void ECSettlementSelectGuideViewController::viewDidLoad()
{
    namespace S = ECSettlementPersonnelStyle;
    setWindowTitle(QStringLiteral("选择导购"));
    // The bar button's callback is not tied to this page by a connection, so it checks a QPointer
    // in case the page is gone.
    QPointer<ECSettlementSelectGuideViewController> self(this);
    auto *item = UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECSearch_Big"), QString(),
                                                              [self](QAbstractButton *) {
                                                                  if (self)
                                                                      self->openSearch();
                                                              });
    QNNavigationViewController::setRightBarButtonItem(this, item);

    // The footer and its button are built before the base class loads, so a placeViews call made
    // from there finds them.
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("selectGuideFooter"));
    S::setBackground(m_footer, S::hex(S::kWhite));
    m_noGuideButton = new QPushButton(QStringLiteral("不选导购"), m_footer);
    m_noGuideButton->setObjectName(QStringLiteral("noGuideButton"));
    m_noGuideButton->setFont(S::systemFont(15));
    // The first arg call fills %1 and %2 with the two colour names, and the second puts the radius
    // into the remaining %3.
    m_noGuideButton->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
            .arg(S::hex(S::kWhite).name(), S::hex(S::kNameText).name())
            .arg(S::kBarButtonRadius));
    QNRoundedBox::apply(m_noGuideButton, {double(S::kBarButtonRadius), QColor(), 0.5, S::hex(S::kButtonBorder), false});
    // The page is the connection's context object, so Qt drops the connection when the page is
    // destroyed and capturing this needs no extra check.
    connect(m_noGuideButton, &QPushButton::clicked, this, [this] { answer(std::nullopt); });

    QNBaseGeneralTableController::viewDidLoad();
    placeViews();
}

void ECSettlementSelectGuideViewController::addSubTableview()
{
    // setParent hides a widget, so the table has to be shown again before it is placed.
    tableView()->setParent(this);
    tableView()->show();
    placeViews();
}

void ECSettlementSelectGuideViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeViews();
}

void ECSettlementSelectGuideViewController::placeViews()
{
    ECSettlementListBar::place(this, tableView(), m_footer, m_noGuideButton);
}

int ECSettlementSelectGuideViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(guideViewModel()->dataList().size());
}

QNTableViewCell *ECSettlementSelectGuideViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                       const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECSettlementSelectGuideCell *>(table->dequeueReusableCellWithIdentifier(kSelectGuideCellId));
    if (!cell)
        cell = new ECSettlementSelectGuideCell(QNTableViewCell::CellStyle::Default, kSelectGuideCellId);
    // This list has no search, so a reused cell must not keep a key; it is cleared before the
    // model is set.
    cell->searchKey.clear();
    if (auto guide = guideViewModel()->rowAt(indexPath.row))
        cell->setBaseModel(guide);
    return cell;
}

double ECSettlementSelectGuideViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECSettlementPersonnelStyle::kGuideRowHeight;
}

void ECSettlementSelectGuideViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const std::shared_ptr<ECSettlementGuideInfoModel> guide = guideViewModel()->rowAt(indexPath.row);
    // Passing the guide as an optional copies it, so the value the block receives does not depend
    // on the row staying in the list.
    if (guide)
        answer(*guide);
}

// An empty optional means that no guide was chosen, which still counts as an answer and closes the
// page.
void ECSettlementSelectGuideViewController::answer(const std::optional<ECSettlementGuideInfoModel> &guide)
{
    // One answer per closing: a second tap during the pop changes nothing.
    if (m_answered)
        return;
    m_answered = true;
    if (didSelectGuideBlock)
        didSelectGuideBlock(guide);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this)) {
        // Pops only while this page is on top, since otherwise the call would close whichever page
        // lies above it.
        if (nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    }
}

void ECSettlementSelectGuideViewController::openSearch()
{
    // The search page gets a copy of the block as it is now; setting didSelectGuideBlock later
    // does not change a search page already open.
    ECSettlementSearchGuideViewController::open(this, {didSelectGuideBlock});
}

#include "moc_ECSettlementSelectGuideViewController.cpp"

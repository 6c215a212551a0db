/*
 * Shows a material's web page with a share button on the navigation bar. The opener's values
 * arrive through setArgs(), either from typed code or from a map of names turned into Args. A tap
 * on the button runs showShareView(), which has the view model fetch the share information into
 * baseModel, then reports the tap and opens the sheet. The fetch ends later, so its callbacks
 * check that the page still exists.
 */
#include "ECMateDetailWebViewController.h"

#include "ECMaterialShareTracking.h"
#include "ECMaterialShareViewController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>

#include <optional>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMateDetailWebViewController::ECMateDetailWebViewController(QWidget *parent) : QNBaseWebViewController(parent) {}

ECMateDetailWebViewController::~ECMateDetailWebViewController() = default;

ECActivitySubjectViewModel *ECMateDetailWebViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECActivitySubjectViewModel>(this);
    return m_viewModel.get();
}

void ECMateDetailWebViewController::viewDidLoad()
{
    QNBaseWebViewController::viewDidLoad();
    addBarButtonItems();
}

void ECMateDetailWebViewController::addBarButtonItems()
{
    QPointer<ECMateDetailWebViewController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("EC_Goods_Share_gray"),
                                                           QStringLiteral("EC_Goods_Share_gray"), [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->showShareView();
                                                           }));
}

qint64 ECMateDetailWebViewController::leadingNumber(const QString &text)
{
    // Counts the digits at the start and converts that part alone: "123abc" gives 123, while
    // "abc", "-5" and an empty or null text leave nothing to convert and give 0. A run of digits
    // too long for 64 bits fails to convert and gives 0 as well.
    qsizetype digits = 0;
    // isDigit() also accepts the digits of other scripts, so the code limit keeps the run to 0 to
    // 9.
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const qint64 value = text.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}

void ECMateDetailWebViewController::showShareView()
{
    // Without a material there is nothing to fetch or share, so the tap is ignored.
    if (!baseModel)
        return;
    QPointer<ECMateDetailWebViewController> self(this);
    viewModel()->shareMaterialInfoWithModel(
        baseModel,
        [self] {
            if (self)
                self->showLoading();
        },
        [self](bool success) {
            if (!self)
                return;
            // Hidden before the result is looked at, so that a failed fetch does not leave the
            // loading view standing.
            self->hideLoading();
            if (!success)
                return;
            auto *sheet = new ECMaterialShareViewController;
            // The sheet gets its store and all its fields before show(), as its items are built
            // from the store when first read.
            sheet->setStore(self->store);
            sheet->shareModel = self->baseModel;
            sheet->materialType = self->type;
            sheet->pagename = QString::fromLatin1(PageName);
            // The sheet takes the task id as a number, 0 when the text has none at its start; the
            // tap report below keeps the text itself.
            sheet->cyclicQuestId = leadingNumber(self->cyclicQuestId);
            // Reported after a successful fetch, so a tap whose fetch fails is not counted here.
            self->collectionMaterialDatModel(self->baseModel);
            sheet->show();
        });
}

void ECMateDetailWebViewController::collectionMaterialDatModel(const ECMaterialGeneralizeSubModelPtr &model) const
{
    if (!model)
        return;
    // A null id means no task and is sent as absent, whereas an empty id that is not null is still
    // passed on as a value.
    const std::optional<QString> task = cyclicQuestId.isNull() ? std::nullopt : std::optional<QString>(cyclicQuestId);
    ECMaterialShareTracking::reportShareButton(QString::fromLatin1(PageName), elementid, model, task);
}

ECMateDetailWebViewController *ECMateDetailWebViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMateDetailWebViewController>(from, args, animated);
}

ECMateDetailWebViewController::Args ECMateDetailWebViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    // A key the map does not hold leaves its field empty, and setArgs() then keeps the page's
    // present value. "webPath" is not taken here.
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("elementid", args.elementid);
    map.take("baseModel", args.baseModel);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Tells the caller which keys were used; a null pointer means the caller does not ask.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMateDetailWebViewController::handOffParameters(const QVariantMap &params)
{
    // Own keys before the base's: the order a by-name open has always set them in.
    QStringList taken = qnHandOffParameters(this, params);
    taken += QNBaseWebViewController::handOffParameters(params);
    return taken;
}

void ECMateDetailWebViewController::setArgs(const Args &args)
{
    // Fields are copied one by one when set, so a second call with fewer fields does not wipe what
    // the first one gave.
    if (args.store)
        store = *args.store;
    if (args.baseModel)
        baseModel = *args.baseModel;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.elementid)
        elementid = *args.elementid;
    if (args.type)
        type = *args.type;
    // Passed on last, when the page's other fields are already in place.
    if (args.webPath)
        setWebPath(*args.webPath);
}

#include "moc_ECMateDetailWebViewController.cpp"

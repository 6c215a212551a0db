#include "ECMateDetailWebViewController.h"

#include "ECMaterialShareTracking.h"
#include "ECMaterialShareViewController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>

#include <optional>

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
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const qint64 value = text.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}

void ECMateDetailWebViewController::showShareView()
{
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
            self->hideLoading();
            if (!success)
                return;
            auto *sheet = new ECMaterialShareViewController;
            sheet->shareModel = self->baseModel;
            sheet->materialType = self->type;
            sheet->pagename = QString::fromLatin1(PageName);
            sheet->cyclicQuestId = leadingNumber(self->cyclicQuestId);
            self->collectionMaterialDatModel(self->baseModel);
            sheet->show();
        });
}

void ECMateDetailWebViewController::collectionMaterialDatModel(const ECMaterialGeneralizeSubModelPtr &model) const
{
    if (!model)
        return;
    const std::optional<QString> task = cyclicQuestId.isNull() ? std::nullopt : std::optional<QString>(cyclicQuestId);
    ECMaterialShareTracking::reportShareButton(QString::fromLatin1(PageName), elementid, model, task);
}

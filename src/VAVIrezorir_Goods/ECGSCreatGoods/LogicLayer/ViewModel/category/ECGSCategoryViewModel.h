#pragma once
// The category page's data: the top-level categories in server order, the highlighted one and
// the children loaded under each. The records are shared with the page and, through its hand-
// back, with the create page, so a choice survives between openings. Owned by its page; main
// thread; completions arrive on the main thread and are dropped once the view model is gone.

#include "ECGSCategoryModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>

#include <functional>

class ECGSCategoryViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGSCategoryViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    // The highlighted top-level category; none until the top level loaded with an entry.
    ECGSCategoryModelPtr currentCategoryModel;
    QList<ECGSCategoryModelPtr> categoryList;

    // "VAVIrezorir.goods.queryCategoryTree": the top level; its first entry becomes current.
    void queryCategoryTreeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // "VAVIrezorir.goods.queryChildrenCategory" for the current category: the children go to the
    // category current when the answer arrives.
    void queryChildCategoryTreeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
};

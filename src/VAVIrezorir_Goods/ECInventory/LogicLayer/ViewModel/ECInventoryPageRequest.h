#pragma once
// The request cycle both inventory lists share: one page posted to a stock API, only the answer to
// the list's latest request applied, and a malformed page refused without touching what is held.
// GUI thread; the answer is dropped once the view model is gone.

#include "ECService.h"
#include "QNBaseViewModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNLatestRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

namespace ECInventoryPageRequest {

// A list field may be an array or absent (null or missing); anything else is a malformed answer.
inline bool isArrayOrAbsent(const QJsonValue &value)
{
    return value.isArray() || value.isNull() || value.isUndefined();
}

// Reads one answer's data into the page's rows and the server's row count. False means the answer
// is malformed; a reader then changes nothing. On true it may also keep what else the answer says.
template<typename VM>
using Reader = std::function<bool(VM &viewModel, const QJsonObject &data, QJsonArray *rows, qint64 *total)>;

// Posts `params` to `api` for `viewModel`. `requests` is the view model's own request guard:
// a new search may be asked while the last page of the previous one is on its way, and only the
// latest answer reaches the rows. A refresh clears the rows before the page's rows are appended;
// completeBlock learns whether the server holds more rows than are now kept.
template<typename Row, typename VM>
void post(VM *viewModel, QNLatestRequest VM::*requests, const char *api, const QVariantMap &params, bool isHeader,
          const QString &malformedMessage, std::type_identity_t<Reader<VM>> read,
          QNBaseViewModel::CompleteBlock completeBlock, QNBaseViewModel::ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket requested = (viewModel->*requests).next();
    QPointer<VM> self(viewModel);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(api), viewModel->requestVCName(), params,
        [self, requested, isHeader, malformedMessage, read = std::move(read), completeBlock,
         errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !requested.isLatest())
                return;
            QJsonArray rows;
            qint64 total = 0;
            // An answer without its record is no page of rows (not an empty one).
            if (!response.data.isObject() || !read(*self, response.data.toObject(), &rows, &total)) {
                QNSVP::showSVPWithType(2, malformedMessage, 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader)
                self->dataList().clear();
            for (const Row &row : QNModelMapper::mapList<Row>(rows))
                self->dataList().append(std::make_shared<Row>(row));
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        },
        [self, requested, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !requested.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

} // namespace ECInventoryPageRequest

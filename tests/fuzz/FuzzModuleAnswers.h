#pragma once
// The runner of a module's answer target: the input's first two bytes choose one case, the rest
// is the body of every answer the case gets. A case is either a view model's request (answered
// through qnfuzz::answeringNetwork(), so the reading in its callbacks runs), a hand-written
// reader fed the answer's data, or one model gadget of the module mapped from that data and
// written back. Everything a case leaves posted is run before the next input.

#include "FuzzAnswer.h"
#include "FuzzNetwork.h"
#include "FuzzSupport.h"

#include "QNBaseViewModel.h"
#include "QNModelMapper.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <span>

namespace qnfuzz {

using AnswerCase = void (*)();
using GadgetCase = void (*)(const QJsonObject &, const QJsonArray &);

// The data of the current input's answer, as the module's readers get it from a response.
inline QJsonValue &answerData()
{
    static QJsonValue data;
    return data;
}
inline QJsonObject answerObject() { return answerData().toObject(); }
inline QJsonArray answerArray() { return answerData().toArray(); }

template<class T>
void gadgetCase(const QJsonObject &object, const QJsonArray &array)
{
    T model{};
    QNModelMapper::mapInto(&model, T::staticMetaObject, object);
    const QJsonObject written = QNModelMapper::toJson(&model, T::staticMetaObject);
    T again{};
    QNModelMapper::mapInto(&again, T::staticMetaObject, written);
    (void)QNModelMapper::mapList<T>(array);
}

// A paged list view model: the first page, then the next one, as a page's pull and scroll ask.
template<class VM>
void loadPages()
{
    VM viewModel;
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    list.loadDatas(false, [](bool) {}, [] {});
}

template<class VM, auto Method>
void callCase()
{
    VM viewModel;
    callWithDefaults(viewModel, Method);
}

inline int runAnswerInput(const uint8_t *data, size_t size, std::span<const AnswerCase> cases,
                          std::span<const GadgetCase> gadgets)
{
    Input input(data, size);
    const size_t pick = size_t(input.byte()) | size_t(input.byte()) << 8;
    const QByteArray body = input.rest();
    answeringNetwork().answerWith(body);
    answerData() = answerOf(body).data;
    const size_t count = cases.size() + gadgets.size();
    const size_t which = pick % count;
    if (which < cases.size()) {
        cases[which]();
    } else {
        const QJsonValue &value = answerData();
        const QJsonObject object = value.toObject();
        gadgets[which - cases.size()](object, value.isArray() ? value.toArray() : QJsonArray{object});
    }
    drainEvents();
    answerData() = QJsonValue();
    return 0;
}

} // namespace qnfuzz

// A case calling one member of a view model with empty values and do-nothing blocks.
#define QN_FUZZ_CALL(VM, method) &qnfuzz::callCase<VM, &VM::method>
#define QN_FUZZ_PAGES(VM) &qnfuzz::loadPages<VM>
#define QN_FUZZ_GADGET_CASE(Name) &qnfuzz::gadgetCase<Name>,

// The rest of a module's answer target, after its case table: the table of every model gadget
// its FuzzGadgets.h lists, and libFuzzer's two entry points (a widgets application and the
// answering network made once, then one case per input). Use once, at file scope.
#define QN_FUZZ_ANSWER_TARGET(cases)                                                              \
    namespace {                                                                                   \
    constexpr qnfuzz::GadgetCase kModuleFuzzGadgets[] = {QN_FUZZ_GADGETS(QN_FUZZ_GADGET_CASE)};    \
    }                                                                                             \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                          \
    {                                                                                             \
        qnfuzz::initialiseApplication<QApplication>();                                            \
        (void)qnfuzz::answeringNetwork();                                                         \
        return 0;                                                                                 \
    }                                                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                       \
    {                                                                                             \
        return qnfuzz::runAnswerInput(data, size, cases, kModuleFuzzGadgets);                     \
    }

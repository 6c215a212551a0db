// The lenient JSON-to-model mapper over every model gadget of the module cores: any JSON
// object maps onto any model (wrong types, nulls, huge numbers, nesting) without a crash, and
// the mapped model writes back to JSON that maps onto the model again.
#include "FuzzSupport.h"

#include "FuzzGadgets.h"
#include "QNModelMapper.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using MapperFuzzCase = void (*)(const QJsonObject &, const QJsonArray &);

template<class T>
void mapperFuzzCase(const QJsonObject &object, const QJsonArray &array)
{
    T model{};
    QNModelMapper::mapInto(&model, T::staticMetaObject, object);
    const QJsonObject written = QNModelMapper::toJson(&model, T::staticMetaObject);
    T again{};
    QNModelMapper::mapInto(&again, T::staticMetaObject, written);
    (void)QNModelMapper::toJson(&again, T::staticMetaObject);
    (void)QNModelMapper::mapList<T>(array);
}

#define QN_FUZZ_GADGET_ROW(Name) &mapperFuzzCase<Name>,
constexpr MapperFuzzCase kMapperFuzzCases[] = {QN_FUZZ_GADGETS(QN_FUZZ_GADGET_ROW)};
constexpr int kMapperFuzzCaseCount = int(sizeof(kMapperFuzzCases) / sizeof(kMapperFuzzCases[0]));

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const int which = input.byte() % kMapperFuzzCaseCount;
    const QJsonDocument document = QJsonDocument::fromJson(input.rest());
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray{object};
    kMapperFuzzCases[which](object, array);
    for (const QJsonValue &value : object)
        (void)QNModelMapper::textOf(value);
    return 0;
}

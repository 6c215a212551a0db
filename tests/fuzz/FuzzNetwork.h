#pragma once
// The network of the targets whose view models fetch for themselves: every request the app sends
// is answered at once with the fuzzer's bytes, through the app's own response hooks (envelope,
// finish status, session and error handling), so the parsing inside the request callbacks runs
// as it does on a real answer. The reachability is pinned to "not reachable": the request engine
// then hands each request straight to its answer hook, and no transfer starts.
//
// A callback that asks again is answered again, up to kAnswersPerInput requests per input; later
// requests get the engine's own no-network failure, so a view model that pages on by itself ends.
//
// Also the default-argument caller: callWith(viewModel, &VM::method) calls any member with
// empty values for its plain parameters and do-nothing blocks for its callbacks, so one line
// reaches a view model's request and the reading of its answer.

#include "PZNetworkResponseModel.h"
#include "PZNetworkServiceManager.h"
#include "QNRequestResponseRefactor.h"
#include "Reachability.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace qnfuzz {

class AnsweringHooks : public QNRequestResponseRefactor
{
public:
    static constexpr int kAnswersPerInput = 8;

    // The body every request of the current input is answered with.
    void answerWith(const QByteArray &body)
    {
        m_body = body;
        m_answered = 0;
        m_paths.clear();
        m_params.clear();
    }
    int answered() const { return m_answered; }
    // The addresses asked for in this input, in order.
    const QStringList &paths() const { return m_paths; }
    // Their parameters as sent.
    const QList<QJsonValue> &params() const { return m_params; }

    bool isExecuteRefreshToken() override { return false; }

    PZNetworkResponseModel requestFinishRequestModelResponseDictionary(const PZNetworkRequestModelPtr &model,
                                                                       const std::optional<QJsonObject> &dictionary,
                                                                       const PZNetworkError &error,
                                                                       QNetworkReply *task) override
    {
        if (task || m_answered >= kAnswersPerInput)
            return QNRequestResponseRefactor::requestFinishRequestModelResponseDictionary(model, dictionary, error, task);
        ++m_answered;
        if (model) {
            m_paths.append(model->url());
            m_params.append(model->sentParams());
        }
        // As the engine reads a transfer's body: a body that is no JSON object is a broken answer.
        const std::optional<QJsonObject> answer = responseDictionaryWithResponseObject(m_body, 0);
        const PZNetworkError broken = answer ? PZNetworkError()
                                             : PZNetworkErrors::make(PZNetworkErrors::kBadServerResponse,
                                                                     PZNetworkErrors::serviceErrorText());
        return QNRequestResponseRefactor::requestFinishRequestModelResponseDictionary(model, answer, broken, nullptr);
    }

private:
    QByteArray m_body;
    int m_answered = 0;
    QStringList m_paths;
    QList<QJsonValue> m_params;
};

// Installs the answering hooks once (after the application object) and returns them.
inline AnsweringHooks &answeringNetwork()
{
    static const std::shared_ptr<AnsweringHooks> hooks = [] {
        auto made = std::make_shared<AnsweringHooks>();
        PZNetworkServiceManager::sharedManager().setHooks(made);
        platform::Reachability::instance().setOverride(0);
        return made;
    }();
    return *hooks;
}

// An empty value of any parameter type; a block that does nothing (and answers an empty value).
template<class T>
struct DefaultArgument
{
    static T make() { return T{}; }
};
template<class R, class... A>
struct DefaultArgument<std::function<R(A...)>>
{
    static std::function<R(A...)> make()
    {
        return [](A...) -> R {
            if constexpr (!std::is_void_v<R>)
                return R{};
        };
    }
};

template<class T>
using ArgumentStorage = std::remove_cvref_t<T>;

template<class O, class C, class R, class... A>
void callWithDefaults(O &object, R (C::*method)(A...))
{
    std::tuple<ArgumentStorage<A>...> arguments{DefaultArgument<ArgumentStorage<A>>::make()...};
    std::apply([&](auto &...values) { (void)(object.*method)(values...); }, arguments);
}
template<class O, class C, class R, class... A>
void callWithDefaults(O &object, R (C::*method)(A...) const)
{
    std::tuple<ArgumentStorage<A>...> arguments{DefaultArgument<ArgumentStorage<A>>::make()...};
    std::apply([&](auto &...values) { (void)(object.*method)(values...); }, arguments);
}
template<class R, class... A>
void callWithDefaults(R (*function)(A...))
{
    std::tuple<ArgumentStorage<A>...> arguments{DefaultArgument<ArgumentStorage<A>>::make()...};
    std::apply([&](auto &...values) { (void)function(values...); }, arguments);
}

} // namespace qnfuzz

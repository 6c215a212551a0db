#pragma once
// A part of a model that most answers leave out (the detail-only blocks of an order): held out
// of line and only once some value was given to it, so that a list of a thousand orders does
// not carry a thousand empty copies. Reads of an absent part see the part's defaults. Copies
// share the part until one of them changes it. Main thread, as the models it sits in.

#include <memory>

template<class T>
class ECColdPart
{
public:
    ECColdPart() = default;
    ECColdPart(const T &value) { *this = value; } // NOLINT: a part is assigned as its value

    ECColdPart &operator=(const T &value)
    {
        // The defaults are what an absent part reads as: nothing to keep.
        if (value == defaults())
            m_part.reset();
        else
            m_part = std::make_shared<T>(value);
        return *this;
    }

    const T &get() const { return m_part ? *m_part : defaults(); }
    const T &operator*() const { return get(); }
    const T *operator->() const { return &get(); }
    operator const T &() const { return get(); } // NOLINT: reads as its value

    // The part to change in place: made on first use, and this model's own copy.
    T &edit()
    {
        if (!m_part)
            m_part = std::make_shared<T>();
        else if (m_part.use_count() > 1)
            m_part = std::make_shared<T>(*m_part);
        return *m_part;
    }

    bool isPresent() const { return m_part != nullptr; }

    bool operator==(const ECColdPart &other) const { return get() == other.get(); }

private:
    static const T &defaults()
    {
        static const T value{};
        return value;
    }

    std::shared_ptr<T> m_part;
};

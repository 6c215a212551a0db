#pragma once
// A part of a model that most answers leave out (the detail-only blocks of an order): held out
// of line and only once some value was given to it, so that a list of a thousand orders does
// not carry a thousand empty copies. Reads of an absent part see the part's defaults. Copies
// share the part until one of them changes it. Main thread, as the models it sits in.
// One pointer wide (the count lives with the part): an order holds eight of these, so a
// shared_ptr's second word would be paid eight times per order of a long list.

#include <atomic>
#include <utility>

template<class T>
class ECColdPart
{
public:
    ECColdPart() = default;
    ECColdPart(const T &value) { *this = value; } // NOLINT: a part is assigned as its value
    ECColdPart(const ECColdPart &other) : m_part(other.m_part) { retain(); }
    ECColdPart(ECColdPart &&other) noexcept : m_part(std::exchange(other.m_part, nullptr)) {}
    ~ECColdPart() { release(); }

    ECColdPart &operator=(const ECColdPart &other)
    {
        if (m_part != other.m_part) {
            ECColdPart copy(other);
            std::swap(m_part, copy.m_part);
        }
        return *this;
    }
    ECColdPart &operator=(ECColdPart &&other) noexcept
    {
        std::swap(m_part, other.m_part);
        return *this;
    }

    ECColdPart &operator=(const T &value)
    {
        // The defaults are what an absent part reads as: nothing to keep.
        ECColdPart made;
        if (!(value == defaults()))
            made.m_part = new Part{{1}, value};
        std::swap(m_part, made.m_part);
        return *this;
    }

    const T &get() const { return m_part ? m_part->value : defaults(); }
    const T &operator*() const { return get(); }
    const T *operator->() const { return &get(); }
    operator const T &() const { return get(); } // NOLINT: reads as its value

    // The part to change in place: made on first use, and this model's own copy.
    T &edit()
    {
        if (!m_part) {
            m_part = new Part{{1}, T{}};
        } else if (m_part->count.load(std::memory_order_acquire) > 1) {
            Part *own = new Part{{1}, m_part->value};
            release();
            m_part = own;
        }
        return m_part->value;
    }

    bool isPresent() const { return m_part != nullptr; }

    bool operator==(const ECColdPart &other) const { return get() == other.get(); }

private:
    struct Part
    {
        std::atomic<int> count;
        T value;
    };

    static const T &defaults()
    {
        static const T value{};
        return value;
    }

    void retain()
    {
        if (m_part)
            m_part->count.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (m_part && m_part->count.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_part;
        m_part = nullptr;
    }

    Part *m_part = nullptr;
};

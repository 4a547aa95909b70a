#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class SignalBase;

// Base of an object that listens to signals: its destructor removes every listener it added,
// so a signal never calls into a destroyed object. A copy listens to nothing.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) noexcept { }
    Subscriber& operator=(const Subscriber&) noexcept { return *this; }
    ~Subscriber();

private:
    friend class SignalBase;
    friend class Connection;
    std::vector<SignalBase*> signals_;
};

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

protected:
    ~SignalBase() = default;

    static void link(Subscriber* subscriber, SignalBase* signal) { subscriber->signals_.push_back(signal); }
    static void unlink(Subscriber* subscriber, SignalBase* signal)
    {
        auto& list = subscriber->signals_;
        const auto found = std::find(list.begin(), list.end(), signal);
        if (found != list.end())
            list.erase(found);
    }

private:
    friend class Subscriber;
    virtual void forget(Subscriber* subscriber) = 0;
};

// A listener added with `connect` rather than as a member function: it is removed when the
// connection is destroyed or reset.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::unique_ptr<Subscriber> token)
        : token_(std::move(token))
    { }
    void reset() { token_.reset(); }
    // False once reset, and once the signal it listened to is gone.
    [[nodiscard]] bool connected() const { return token_ != nullptr && !token_->signals_.empty(); }

private:
    std::unique_ptr<Subscriber> token_;
};

// An ordered list of listeners called by `dispatch`. A listener is one member function of one
// object (or one free function); adding it again is ignored, removing it takes effect at once
// (also during a dispatch), and one added during a dispatch is first called at the next.
// A listener that throws ends that dispatch; the signal stays usable.
template <typename... Args> class Signal final : public SignalBase {
    static_assert(sizeof...(Args) <= 1, "a signal carries no argument or one");

public:
    Signal() = default;
    ~Signal();

    template <typename C> void add(C* object, void (C::*member)(Args...)) { addEntry(makeMember(object, member)); }
    template <typename C> void add(const C* object, void (C::*member)(Args...) const)
    {
        addEntry(makeMember(object, member));
    }
    void add(void (*function)(Args...)) { addEntry(makeFree(function)); }

    template <typename C> void remove(C* object, void (C::*member)(Args...))
    {
        removeEntry(makeMember(object, member));
    }
    template <typename C> void remove(const C* object, void (C::*member)(Args...) const)
    {
        removeEntry(makeMember(object, member));
    }
    void remove(void (*function)(Args...)) { removeEntry(makeFree(function)); }

    template <typename C> [[nodiscard]] bool has(C* object, void (C::*member)(Args...)) const
    {
        return find(makeMember(object, member)) != npos;
    }
    template <typename C> [[nodiscard]] bool has(const C* object, void (C::*member)(Args...) const) const
    {
        return find(makeMember(object, member)) != npos;
    }
    [[nodiscard]] bool has(void (*function)(Args...)) const { return find(makeFree(function)) != npos; }

    // Adds a callable that has no identity of its own; it listens while the connection lives.
    [[nodiscard]] Connection connect(std::function<void(Args...)> callable);

    void removeAll();
    [[nodiscard]] std::size_t numListeners() const;

    void dispatch(Args... args);

private:
    using FnBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(void* object, const FnBytes& fn, Args... args);
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Entry {
        void* object { nullptr };
        Thunk thunk { nullptr };
        FnBytes fn {};
        Subscriber* subscriber { nullptr };
        std::shared_ptr<std::function<void(Args...)>> callable;
        bool alive { true };

        [[nodiscard]] bool sameListener(const Entry& other) const
        {
            return object == other.object && thunk == other.thunk && fn == other.fn;
        }
    };

    // One per running dispatch, innermost first, so a signal destroyed by one of its own
    // listeners can tell every dispatch under way to stop touching it.
    struct DispatchFrame {
        bool destroyed { false };
        DispatchFrame* outer { nullptr };
    };

    template <typename M> static FnBytes bytesOf(M m)
    {
        static_assert(sizeof(M) <= sizeof(FnBytes), "member function pointer too large");
        FnBytes bytes {};
        std::memcpy(bytes.data(), &m, sizeof(M));
        return bytes;
    }

    template <typename C, typename M> static Entry makeMember(C* object, M member)
    {
        Entry entry;
        entry.object = const_cast<void*>(static_cast<const void*>(object));
        entry.fn = bytesOf(member);
        entry.thunk = [](void* obj, const FnBytes& fn, Args... args) {
            M m;
            std::memcpy(&m, fn.data(), sizeof(M));
            (static_cast<C*>(obj)->*m)(args...);
        };
        if constexpr (std::is_base_of_v<Subscriber, std::remove_const_t<C>>)
            entry.subscriber = const_cast<Subscriber*>(static_cast<const Subscriber*>(object));
        return entry;
    }

    static Entry makeFree(void (*function)(Args...))
    {
        Entry entry;
        entry.fn = bytesOf(function);
        entry.thunk = [](void*, const FnBytes& fn, Args... args) {
            void (*f)(Args...);
            std::memcpy(&f, fn.data(), sizeof(f));
            f(args...);
        };
        return entry;
    }

    [[nodiscard]] std::size_t find(const Entry& key) const
    {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].alive && entries_[i].sameListener(key))
                return i;
        }
        return npos;
    }

    void addEntry(Entry entry)
    {
        if (find(entry) != npos)
            return;
        if (entry.subscriber != nullptr)
            link(entry.subscriber, this);
        entries_.push_back(std::move(entry));
    }

    void removeEntry(const Entry& key)
    {
        const std::size_t index = find(key);
        if (index == npos)
            return;
        kill(entries_[index], true);
        compactIfIdle();
    }

    void kill(Entry& entry, bool unlinkSubscriber)
    {
        entry.alive = false;
        if (unlinkSubscriber && entry.subscriber != nullptr)
            unlink(entry.subscriber, this);
        entry.subscriber = nullptr;
    }

    void compactIfIdle()
    {
        if (innermost_ != nullptr)
            return;
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }

    void forget(Subscriber* subscriber) override
    {
        for (Entry& entry : entries_) {
            if (entry.alive && entry.subscriber == subscriber)
                kill(entry, false);
        }
        compactIfIdle();
    }

    std::vector<Entry> entries_;
    DispatchFrame* innermost_ { nullptr };
};

template <typename... Args> Signal<Args...>::~Signal()
{
    for (DispatchFrame* frame = innermost_; frame != nullptr; frame = frame->outer)
        frame->destroyed = true;
    for (Entry& entry : entries_) {
        if (entry.alive && entry.subscriber != nullptr)
            unlink(entry.subscriber, this);
    }
}

template <typename... Args> Connection Signal<Args...>::connect(std::function<void(Args...)> callable)
{
    auto token = std::make_unique<Subscriber>();
    Entry entry;
    entry.callable = std::make_shared<std::function<void(Args...)>>(std::move(callable));
    entry.object = entry.callable.get();
    entry.thunk
        = [](void* obj, const FnBytes&, Args... args) { (*static_cast<std::function<void(Args...)>*>(obj))(args...); };
    entry.subscriber = token.get();
    addEntry(std::move(entry));
    return Connection(std::move(token));
}

template <typename... Args> void Signal<Args...>::removeAll()
{
    for (Entry& entry : entries_) {
        if (entry.alive)
            kill(entry, true);
    }
    compactIfIdle();
}

template <typename... Args> std::size_t Signal<Args...>::numListeners() const
{
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

template <typename... Args> void Signal<Args...>::dispatch(Args... args)
{
    DispatchFrame frame;
    frame.outer = innermost_;
    innermost_ = &frame;

    // Restores the signal however the dispatch ends, a throwing listener included.
    struct Guard {
        Signal* signal;
        DispatchFrame* frame;
        ~Guard()
        {
            if (frame->destroyed)
                return;
            signal->innermost_ = frame->outer;
            signal->compactIfIdle();
        }
    } guard { this, &frame };

    // Entries are only erased once no dispatch runs, so indices stay valid; those appended
    // during this dispatch lie past `count`.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive)
            continue;
        // The vector may grow during the call: copy what the call needs first. A connected
        // callable stays alive while its entry does, and entries outlive the dispatch.
        const Thunk thunk = entries_[i].thunk;
        void* const object = entries_[i].object;
        const FnBytes fn = entries_[i].fn;
        thunk(object, fn, args...);
        if (frame.destroyed)
            return;
    }
}

} // namespace platform

#pragma once
// Listeners added while playing (menus wire their buttons in code). A listener may add or
// remove listeners, or remove its own object, while it runs: each call walks a copy.
#include <functional>
#include <utility>
#include <vector>

namespace lt {

template <class... A>
class UiEvent {
public:
    using Fn = std::function<void(A...)>;

    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(A... args) const {
        auto copy = listeners_;
        for (auto& e : copy) e.fn(args...);
    }
    // Each listener runs inside guard(std::function<void()>), which may catch its failure.
    template <class G>
    void InvokeGuarded(G&& guard, A... args) const {
        auto copy = listeners_;
        for (auto& e : copy) guard(std::function<void()>([&] { e.fn(args...); }));
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace lt

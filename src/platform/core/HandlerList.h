#pragma once
// An ordered list of callables: the game's events and delegates. A new list holds one
// handler that does nothing, so it can always be called. A handler may add or remove
// handlers (itself included) while the list is being called: removed ones are not
// called again, added ones are called from the next call on.
//
//   HandlerList<int> onCollected;
//   HandlerId id = onCollected.Add([](int money) { ... });
//   onCollected.Add(*this, [this](int money) { ... });  // dropped when *this is destroyed
//   onCollected(12);
//   onCollected.Remove(id);

#include "platform/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

using HandlerId = int;

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerList() {
    Add([](Args...) {});
  }

  HandlerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr); }
  // The handler is dropped once `owner` is destroyed.
  HandlerId Add(const Object& owner, Handler handler) {
    return AddEntry(std::move(handler), owner.LifeToken());
  }

  void Remove(HandlerId id) {
    for (auto& entry : m_Entries) {
      if (entry.id == id) entry.removed = true;
    }
    Compact();
  }
  // Back to the single handler that does nothing.
  void Clear() {
    for (auto& entry : m_Entries) entry.removed = true;
    Compact();
    Add([](Args...) {});
  }
  // Handlers that will still be called (the do-nothing one included).
  std::size_t Count() const {
    std::size_t count = 0;
    for (const auto& entry : m_Entries) count += entry.IsLive() ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) {
    ++m_Depth;
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!m_Entries[i].IsLive()) continue;
      // Held by a copy of the pointer: the handler may add entries and so move the vector.
      const std::shared_ptr<Handler> handler = m_Entries[i].handler;
      (*handler)(args...);
    }
    --m_Depth;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    HandlerId id;
    std::shared_ptr<Handler> handler;
    std::shared_ptr<bool> owner;  // null when not bound to an owner
    bool bound;
    bool removed = false;
    bool IsLive() const { return !removed && (!bound || (owner && *owner)); }
  };

  HandlerId AddEntry(Handler handler, std::shared_ptr<bool> owner) {
    const HandlerId id = m_NextId++;
    const bool bound = owner != nullptr;
    m_Entries.push_back(Entry{id, std::make_shared<Handler>(std::move(handler)), std::move(owner), bound});
    return id;
  }
  // Entries are only erased when no call is running, so a running handler is never destroyed.
  void Compact() {
    if (m_Depth > 0) return;
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.IsLive(); });
  }

  std::vector<Entry> m_Entries;
  HandlerId m_NextId = 1;
  int m_Depth = 0;
};

}  // namespace platform

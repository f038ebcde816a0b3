// The root of everything that has an owner and a name: an owner frees what it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

using TComponentState = std::uint32_t;
constexpr TComponentState csLoading = 1u << 0;     // properties are being read from a form description
constexpr TComponentState csDestroying = 1u << 3;
constexpr TComponentState csDesigning = 1u << 4;   // never set: there is no designer

class TComponent : public TObject {
 public:
  // The owner, when given, takes ownership: it frees this component when it is freed itself.
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const AnsiString& Name() const { return name_; }
  virtual void SetName(const AnsiString& value);
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t value) { tag_ = value; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)).get(); }
  TComponent* FindComponent(const AnsiString& name) const;  // by name, any case
  // Ownership moves: AComponent's current owner lets it go first.
  void InsertComponent(TComponent* AComponent);
  // Gives up ownership without freeing; the caller takes it over.
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, the newest first.
  void DestroyComponents();

  TComponentState ComponentState() const { return componentState_; }
  // A form description reader calls Loading before it applies stored properties and Loaded after.
  void Loading() { componentState_ |= csLoading; }
  virtual void Loaded() { componentState_ &= ~csLoading; }

  // Becomes expired when this component is freed: lets a caller find out whether an event
  // handler it has just run freed the sender.
  std::weak_ptr<const bool> AliveToken() const { return alive_; }

 protected:
  void SetComponentState(TComponentState state) { componentState_ = state; }

 private:
  TComponent* owner_ = nullptr;
  AnsiString name_;
  std::intptr_t tag_ = 0;
  TComponentState componentState_ = 0;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Calls an event handler if one is assigned. The handler is copied first, so that it may free
// the object that holds it.
template <class Event, class... Args>
void CallEvent(const Event& event, Args&&... args) {
  if (!event) return;
  Event handler = event;
  handler(std::forward<Args>(args)...);
}

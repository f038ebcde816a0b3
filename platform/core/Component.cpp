/*
 * Keeps the ownership tree: each owner holds its components in a list, and each component points
 * back to its owner. Insertion, removal and destruction change both sides together, so that a
 * component is freed once.
 */
#include "platform/core/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  componentState_ |= csDestroying;
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const AnsiString& value) { name_ = value; }

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  // An empty name finds nothing, even when unnamed components exist; among equal names the
  // earliest inserted wins.
  for (const auto& c : components_)
    if (!name.empty() && SameText(c->Name(), name)) return c.get();
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ == this) return;
  if (AComponent->owner_) AComponent->owner_->RemoveComponent(AComponent);
  components_.emplace_back(AComponent);
  AComponent->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const std::unique_ptr<TComponent>& c) { return c.get() == AComponent; });
  if (it == components_.end()) return;
  (void)it->release();
  // The slot has already released its pointer, so erasing it frees nothing.
  components_.erase(it);
  AComponent->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    // With no owner set, the component's destructor does not call back into this list.
    last->owner_ = nullptr;
  }
}

/*
 * Brings a parsed form tree to life on a root that the caller has already built. Read checks the
 * root's class, applies its properties and descends depth first: ReadChildren creates each
 * component, and Apply finds the setter for each property in the class table. Created components
 * collect in loaded_, which fixes the order of the closing Loaded calls.
 */
#include "platform/forms/FormReader.h"

#include <vector>

#include "platform/ui/Control.h"
#include "platform/core/Resources.h"
#include "platform/ui/WinControl.h"

namespace {

class Reader {
 public:
  Reader(TComponent& root, const FormClasses& classes, const FormHandlers& handlers)
      : root_(root), classes_(classes), handlers_(handlers) {}

  void Read(const FormNode& description) {
    const FormClasses::ClassInfo* info = classes_.Find(description.ClassName);
    if (!info) Fail(description.Line, "unknown class " + description.ClassName);
    if (!info->IsInstance(root_)) Fail(description.Line, description.Name + " is not a " + description.ClassName);
    root_.Loading();
    root_.SetName(description.Name);
    ApplyProperties(root_, description);
    ReadChildren(root_, description);
    // Parents come before their children here, because each component is recorded before its own
    // children are read. A fault during reading skips this step altogether.
    for (TComponent* component : loaded_) component->Loaded();
    root_.Loaded();
  }

 private:
  [[noreturn]] static void Fail(int line, const std::string& what) { FailFormDescription(line, what); }

  void ReadChildren(TComponent& parent, const FormNode& node) {
    for (const FormNode& child : node.Children) {
      const FormClasses::ClassInfo* info = classes_.Find(child.ClassName);
      if (!info) Fail(child.Line, "unknown class " + child.ClassName);
      if (!info->Create) Fail(child.Line, child.ClassName + " cannot be created from a form description");
      // The owner is the root at every depth, not the parent, so a form's fields can find nested
      // controls by name.
      TComponent* component = info->Create(&root_);
      loaded_.push_back(component);
      component->Loading();
      component->SetName(child.Name);
      // A component that is not a TControl, such as a timer, gets no parent and may be nested in
      // anything. A control is placed before its properties are applied, so its setters run with
      // the parent known.
      if (auto* control = dynamic_cast<TControl*>(component)) {
        auto* container = dynamic_cast<TWinControl*>(&parent);
        if (!container) Fail(child.Line, parent.Name() + " cannot hold the control " + child.Name);
        control->SetParent(container);
      }
      ApplyProperties(*component, child);
      ReadChildren(*component, child);
    }
  }

  void ApplyProperties(TComponent& component, const FormNode& node) {
    for (const FormProperty& property : node.Properties) Apply(component, node.ClassName, property);
  }

  // "Font.Height": Font is an object property of the component's class, Height one of TFont.
  void Apply(TObject& target, const std::string& className, const FormProperty& property) {
    FormValueContext context(classes_, handlers_, property);
    TObject* object = &target;
    std::string objectClass = className;
    std::string path = property.Path;
    // Each turn takes the name before the first dot and steps into that object; a path without a
    // dot skips the loop. For Font.Size on a TLabel, one turn makes object the label's font,
    // objectClass "TFont" and path "Size".
    for (std::size_t dot; (dot = path.find('.')) != std::string::npos; path = path.substr(dot + 1)) {
      const FormClasses::SubObject* sub = FindObject(objectClass, path.substr(0, dot));
      if (!sub) Fail(property.Line, objectClass + " has no property " + path.substr(0, dot));
      object = &sub->Get(*object);
      objectClass = sub->ClassName;
    }
    // The first class in the chain that has the property wins, and the search ends there. Left on
    // a TLabel is found this way under TControl.
    for (const FormClasses::ClassInfo* info : classes_.Chain(objectClass)) {
      auto it = info->Properties.find(path);
      if (it == info->Properties.end()) continue;
      it->second(*object, property.Value, context);
      return;
    }
    Fail(property.Line, objectClass + " has no property " + path);
  }

  const FormClasses::SubObject* FindObject(const std::string& className, const std::string& name) const {
    for (const FormClasses::ClassInfo* info : classes_.Chain(className)) {
      auto it = info->Objects.find(name);
      if (it != info->Objects.end()) return &it->second;
    }
    return nullptr;
  }

  TComponent& root_;
  const FormClasses& classes_;
  const FormHandlers& handlers_;
  std::vector<TComponent*> loaded_;
};

}  // namespace

void ReadForm(TComponent& root, const FormNode& description, const FormClasses& classes,
              const FormHandlers& handlers) {
  Reader(root, classes, handlers).Read(description);
}

std::string_view FormResourceText(const AnsiString& name) {
  const ResourceEntry* entry = FindResource(name);
  if (!entry) throw EResNotFound(FormatMessage("Resource %s not found", name));
  // The view points at the resource's own bytes without copying them, and its length comes from
  // Size, so no terminator is needed.
  return {reinterpret_cast<const char*>(entry->Data), entry->Size};
}

// The published fields of a form, each naming its control once, where it is declared; the form
// binds them all by name in one call after reading its form description.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"

class FormFields {
 public:
  FormFields() = default;
  FormFields(const FormFields&) = delete;
  FormFields& operator=(const FormFields&) = delete;

  // Points every field at the component of its name among the owner's; raises Exception
  // "<missing><name>" for the first field whose control is not there or is of another class.
  void Bind(const TComponent& owner, const AnsiString& missing) const;

 private:
  template <class T>
  friend class TFormField;

  struct Field {
    const char* Name;
    std::function<bool(TComponent*)> Set;  // false when the component is not of the field's class
  };
  std::vector<Field> fields_;
};

// A form's pointer to one of its controls, found by name when the form binds its fields;
// nullptr until then. Used as the control pointer it holds.
template <class T>
class TFormField {
 public:
  TFormField(FormFields& fields, const char* name) {
    fields.fields_.push_back({name, [this](TComponent* component) {
                                control_ = dynamic_cast<T*>(component);
                                return control_ != nullptr;
                              }});
  }

  T* operator->() const { return control_; }
  T& operator*() const { return *control_; }
  operator T*() const { return control_; }

 private:
  T* control_ = nullptr;
};

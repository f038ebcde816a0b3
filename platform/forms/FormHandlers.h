// The event handlers that a form offers to its form description, by name: each one a method of
// the form bound to the form, kept as the std::function of its own signature.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

class FormHandlers {
 public:
  // handlers.Add("SelButton1Click", this, &TMainForm::SelButton1Click);
  template <class Object, class Class, class... Args>
  void Add(const std::string& name, Object* object, void (Class::*method)(Args...)) {
    Class* target = object;
    handlers_[name] = std::function<void(Args...)>(
        [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
  }

  // The handler of that name as a std::function of its signature, or nullptr.
  const std::any* Find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::any> handlers_;
};

// The classes that a form description may name: how to create each one, and how each of its
// stored properties is written, through the class's own setter, from a stored value.
//
//   classes.Constants("TColor", {{"clBlack", clBlack}, {"clWhite", clWhite}});
//   classes.Creatable<TLabel>("TLabel", "TGraphicControl")
//       .Text("Caption", &TLabel::SetCaption)
//       .Enum("Alignment", &TLabel::SetAlignment, kAlignments);
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Control.h"
#include "platform/core/Exception.h"
#include "platform/forms/FormDescription.h"
#include "platform/forms/FormHandlers.h"

class FormClasses;

// The identifiers of one enumeration with their values.
template <class E>
using FormEnum = std::vector<std::pair<std::string, E>>;

// Where a value is being read, for its identifiers and for error messages.
class FormValueContext {
 public:
  FormValueContext(const FormClasses& classes, const FormHandlers& handlers, const FormProperty& property)
      : classes_(classes), handlers_(handlers), property_(property) {}

  // Raises Exception "Form description line N: <what>".
  [[noreturn]] void Fail(const std::string& what) const;

  int ReadInt(const FormValue& value, const std::string& constants) const;
  bool ReadBool(const FormValue& value) const;
  AnsiString ReadText(const FormValue& value) const;
  // The members of a set, ORed together from their values among the constants.
  std::int64_t ReadSet(const FormValue& value, const std::string& constants) const;
  const std::string& ReadIdentifier(const FormValue& value) const;
  const std::any& ReadHandler(const FormValue& value) const;

  template <class E>
  E ReadEnum(const FormValue& value, const FormEnum<E>& values) const {
    const std::string& name = ReadIdentifier(value);
    for (const auto& [identifier, e] : values)
      if (identifier == name) return e;
    Fail("unknown identifier " + name + " for " + property_.Path);
  }

 private:
  const FormClasses& classes_;
  const FormHandlers& handlers_;
  const FormProperty& property_;
};

class FormClasses {
 public:
  using Setter = std::function<void(TObject& target, const FormValue& value, const FormValueContext& context)>;

  struct SubObject {
    std::string ClassName;
    std::function<TObject&(TObject&)> Get;
  };

  struct ClassInfo {
    std::string Base;
    std::function<TComponent*(TComponent* owner)> Create;  // empty: never named as a child
    std::function<bool(const TObject&)> IsInstance;
    std::map<std::string, Setter> Properties;
    std::map<std::string, SubObject> Objects;
  };

  // Adds properties to one class; T is the class, so setters of T and of its bases fit.
  template <class T>
  class Builder {
   public:
    explicit Builder(ClassInfo& info) : info_(info) {}

    // A number, or one of the named constants when a constant set is given.
    Builder& Int(const std::string& name, std::function<void(T&, int)> setter, std::string constants = {}) {
      return Add(name, [setter, constants](TObject& o, const FormValue& v, const FormValueContext& cx) {
        setter(Cast(o, cx), cx.ReadInt(v, constants));
      });
    }
    // True or False.
    Builder& Bool(const std::string& name, std::function<void(T&, bool)> setter) {
      return Add(name, [setter](TObject& o, const FormValue& v, const FormValueContext& cx) {
        setter(Cast(o, cx), cx.ReadBool(v));
      });
    }
    // A string, stored in UTF-8 and given to the setter in the program's code page.
    Builder& Text(const std::string& name, std::function<void(T&, const AnsiString&)> setter) {
      return Add(name, [setter](TObject& o, const FormValue& v, const FormValueContext& cx) {
        setter(Cast(o, cx), cx.ReadText(v));
      });
    }
    // A set of named constants, ORed together: .Set<TFontStyles>("Style", &TFont::SetStyle, "TFontStyles").
    template <class V, class S>
    Builder& Set(const std::string& name, S setter, std::string constants) {
      std::function<void(T&, V)> call = setter;
      return Add(name, [call, constants](TObject& o, const FormValue& v, const FormValueContext& cx) {
        call(Cast(o, cx), static_cast<V>(cx.ReadSet(v, constants)));
      });
    }
    // One identifier of the enumeration's table.
    template <class E, class S>
    Builder& Enum(const std::string& name, S setter, const FormEnum<E>& values) {
      std::function<void(T&, E)> call = setter;
      return Add(name, [call, values](TObject& o, const FormValue& v, const FormValueContext& cx) {
        call(Cast(o, cx), cx.ReadEnum(v, values));
      });
    }
    // An event: the value names a handler of the form, which must have the event's signature.
    template <class C, class E>
    Builder& Event(const std::string& name, E C::*member) {
      return Add(name, [name, member](TObject& o, const FormValue& v, const FormValueContext& cx) {
        const E* handler = std::any_cast<E>(&cx.ReadHandler(v));
        if (!handler) cx.Fail("handler " + cx.ReadIdentifier(v) + " does not fit " + name);
        T& target = Cast(o, cx);
        target.*member = *handler;
      });
    }
    // Anything else: the setter reads the value itself.
    Builder& Custom(const std::string& name, FormClasses::Setter setter) { return Add(name, std::move(setter)); }
    // A property that is an object of its own, such as Font: "Font.Height" writes Height of it.
    Builder& Object(const std::string& name, const std::string& className, std::function<TObject&(T&)> get) {
      info_.Objects[name] = SubObject{className, [get](TObject& o) -> TObject& { return get(dynamic_cast<T&>(o)); }};
      return *this;
    }

   private:
    static T& Cast(TObject& o, const FormValueContext& cx) {
      T* t = dynamic_cast<T*>(&o);
      if (!t) cx.Fail("the object is not of the class that declares the property");
      return *t;
    }
    Builder& Add(const std::string& name, Setter setter) {
      info_.Properties[name] = std::move(setter);
      return *this;
    }
    ClassInfo& info_;
  };

  // A class that a description may name as its root or reach as a property object, but whose
  // components the reader does not create.
  template <class T>
  Builder<T> Class(const std::string& name, const std::string& base) {
    ClassInfo& info = classes_[name];
    info.Base = base;
    info.IsInstance = [](const TObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    return Builder<T>(info);
  }
  // A class whose components the reader creates, with their owner.
  template <class T>
  Builder<T> Creatable(const std::string& name, const std::string& base) {
    Builder<T> builder = Class<T>(name, base);
    classes_[name].Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    return builder;
  }

  // Named values that Int and Set properties accept in place of numbers.
  void Constants(const std::string& set, std::initializer_list<std::pair<const char*, std::int64_t>> values);
  const std::int64_t* FindConstant(const std::string& set, const std::string& name) const;

  const ClassInfo* Find(const std::string& name) const;
  // The class itself, then its bases.
  std::vector<const ClassInfo*> Chain(const std::string& name) const;

 private:
  std::map<std::string, ClassInfo> classes_;
  std::map<std::string, std::map<std::string, std::int64_t>> constants_;
};

// The classes of the platform: components, controls, the form, the timer and the standard
// controls, with their stored properties. Int properties name the constant sets "TColor",
// "TCursor" and "TFontCharset", Set properties "TFontStyles".
void RegisterPlatformClasses(FormClasses& classes);

// The identifiers of TAlignment, which controls of other layers store too.
const FormEnum<TAlignment>& AlignmentIdentifiers();

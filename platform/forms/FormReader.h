// Builds a form's components from its form description.
#pragma once

#include "platform/core/Component.h"
#include "platform/forms/FormClasses.h"
#include "platform/forms/FormDescription.h"
#include "platform/forms/FormHandlers.h"

// Reads the description into root, which must be of the class the description names. Each
// component is created with root as owner, marked as loading, named, placed on its parent (the
// component it is nested in, for a control), and given its stored properties in stored order;
// when all are read, each is told in creation order that loading has ended, root last. Raises
// Exception naming the line of an unknown class, property, identifier or handler.
void ReadForm(TComponent& root, const FormNode& description, const FormClasses& classes,
              const FormHandlers& handlers);

// The text of a compiled-in form description; raises EResNotFound when there is none.
std::string_view FormResourceText(const AnsiString& name);

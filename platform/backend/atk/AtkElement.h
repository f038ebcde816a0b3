// The GObject type of the ATK objects that stand for a window's elements and for the program
// itself (the root of AT-SPI's tree). An element keeps only its window's tree and its id, and
// asks the tree on every call; the interfaces it has follow what it can do: actions (buttons,
// switches), text and editable text (edit boxes), a value (a tile's time left), a window's.
#pragma once

#include <atk/atk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/access/AccessNode.h"

class AtkWindowTree;

namespace AtkElement {

// A new object (one reference, the caller's) for an element described by node.
AtkObject* New(const std::shared_ptr<AtkWindowTree>& tree, const AccessNode& node);
// The program's object: its children are the windows that the function returns (borrowed).
using WindowList = std::vector<AtkObject*> (*)();
AtkObject* NewApplication(WindowList windows);

AccessId Id(AtkObject* object);
// The value last told to clients, which a change of an edit box's text is told against.
std::string& LastValue(AtkObject* object);
// The children last told to clients.
std::vector<AccessId>& LastChildren(AtkObject* object);

}  // namespace AtkElement

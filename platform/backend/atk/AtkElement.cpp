/*
 * Presents one element of a window, or the program itself, to ATK as a GObject. An element holds
 * its tree and its id, and the callbacks ask the tree through Describe for a fresh node, so an
 * element that no longer resolves answers with its last name, no children and the defunct state.
 * GObject types are made on demand, one for each combination of interfaces, and New picks the
 * combination from the node's actions, role and value. Requests that change something are checked
 * and queued with AtkWindowTree::Later instead of being run inside the callback.
 */
#include "platform/backend/atk/AtkElement.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/text/Text1251.h"
#include "platform/backend/atk/AtkWindowTree.h"

namespace {

// Kept on the heap beside the GObject, because GObject allocates an instance as raw memory and
// runs no C++ constructors. InstanceInit creates it and Finalize deletes it.
struct ElementData {
  std::shared_ptr<AtkWindowTree> tree;  // null for the program's object
  AccessId id = kAccessNone;
  AtkRole role = ATK_ROLE_UNKNOWN;
  AccessActions actions = 0;
  // Set only by NewApplication, so a non-null value is the test for the program's object.
  AtkElement::WindowList windows = nullptr;
  // What the pointers returned to ATK point into: kept until the next call.
  std::string name, description, keybinding;
  // This and lastChildren start as the node's value and children when New ran, and can be changed
  // from outside through LastValue and LastChildren. The callbacks here answer from the live node
  // instead.
  std::string lastValue;
  std::vector<AccessId> lastChildren;
};

// The parent instance must be the first member: that is what lets one pointer be cast to AtkObject
// or to this struct.
struct ZorvikElement {
  AtkObject parent;
  ElementData* data;
};

struct ZorvikElementClass {
  AtkObjectClass parent;
};

// The interfaces of a type, by what its elements can do.
enum Interfaces : unsigned { kAction = 1, kText = 2, kValue = 4, kWindow = 8, kAllInterfaces = 16 };

GObjectClass* parentClass = nullptr;

// Casts without a check, so object must have been made by New or NewApplication.
ElementData& Data(gpointer object) { return *reinterpret_cast<ZorvikElement*>(object)->data; }

// False for the program's object, which has no tree, as well as for an element that is gone.
bool Describe(gpointer object, AccessNode& node) {
  ElementData& d = Data(object);
  return d.tree && d.tree->Describe(d.id, node);
}

AtkRole RoleOf(AccessRole role) {
  switch (role) {
    case AccessRole::Window:
      return ATK_ROLE_FRAME;
    case AccessRole::Button:
      return ATK_ROLE_PUSH_BUTTON;
    case AccessRole::ToggleButton:
      return ATK_ROLE_TOGGLE_BUTTON;
    case AccessRole::CheckBox:
      return ATK_ROLE_CHECK_BOX;
    case AccessRole::Edit:
      return ATK_ROLE_ENTRY;
    case AccessRole::Label:
      return ATK_ROLE_LABEL;
    case AccessRole::Group:
      return ATK_ROLE_PANEL;
    case AccessRole::Notification:
      return ATK_ROLE_NOTIFICATION;
  }
  return ATK_ROLE_UNKNOWN;
}

// The actions that ATK offers, in the order of their indexes.
std::vector<AccessAction> ActionsOf(AccessActions actions) {
  // An index is a place in this list, not a fixed number for an action: an element that can only
  // toggle has its toggle at 0, one that can do both has it at 1.
  std::vector<AccessAction> out;
  if (actions & aaPress) out.push_back(AccessAction::Press);
  if (actions & aaToggle) out.push_back(AccessAction::Toggle);
  return out;
}

// ---- AtkObject

const gchar* GetName(AtkObject* object) {
  ElementData& d = Data(object);
  AccessNode node;
  // A failed Describe leaves the stored name as it was, so an element that is gone still answers
  // with its last one.
  if (Describe(object, node)) d.name = AnsiToUtf8(node.Name);
  return d.name.c_str();
}

const gchar* GetDescription(AtkObject* object) {
  ElementData& d = Data(object);
  AccessNode node;
  if (Describe(object, node)) d.description = AnsiToUtf8(node.Description);
  return d.description.c_str();
}

// Settled when the object is made, so it can be told even after the element is gone.
AtkRole GetRole(AtkObject* object) { return Data(object).role; }

gint GetNChildren(AtkObject* object) {
  ElementData& d = Data(object);
  if (d.windows) return static_cast<gint>(d.windows().size());
  AccessNode node;
  return Describe(object, node) ? static_cast<gint>(node.Children.size()) : 0;
}

AtkObject* RefChild(AtkObject* object, gint i) {
  ElementData& d = Data(object);
  AtkObject* child = nullptr;
  if (d.windows) {
    auto windows = d.windows();
    if (i >= 0 && i < static_cast<gint>(windows.size())) child = windows[static_cast<std::size_t>(i)];
  } else {
    AccessNode node;
    if (Describe(object, node) && i >= 0 && i < static_cast<gint>(node.Children.size()))
      child = d.tree->Object(node.Children[static_cast<std::size_t>(i)]);
  }
  // The caller gets a reference of its own, as ATK expects of its ref functions, and null for an
  // index out of range.
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
  ElementData& d = Data(object);
  if (d.windows) return -1;
  // A window's parent is the program's object, which has no node, so its place is looked up in the
  // window list and not in a parent's Children.
  if (d.id == kAccessWindowId && d.tree) {
    AtkObject* application = d.tree->Application();
    auto windows = Data(application).windows();
    auto at = std::find(windows.begin(), windows.end(), object);
    return at == windows.end() ? -1 : static_cast<gint>(at - windows.begin());
  }
  AccessNode node, parent;
  if (!Describe(object, node) || !d.tree->Describe(node.Parent, parent)) return -1;
  auto at = std::find(parent.Children.begin(), parent.Children.end(), d.id);
  return at == parent.Children.end() ? -1 : static_cast<gint>(at - parent.Children.begin());
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  ElementData& d = Data(object);
  // The program's object cannot be described; without this return it would be reported as defunct.
  if (d.windows) return set;
  AccessNode node;
  if (!Describe(object, node)) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  AccessStates s = node.States;
  // ATK tells visible from showing, and enabled from sensitive. The model has one flag for each
  // pair, so both states are set from it.
  if (s & asVisible) {
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  if (s & asEnabled) {
    atk_state_set_add_state(set, ATK_STATE_ENABLED);
    atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
  }
  if (s & asFocusable) atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
  if (s & asFocused) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
  if (s & asCheckable) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
  if (s & asChecked) {
    atk_state_set_add_state(set, ATK_STATE_CHECKED);
    // A toggle button that is on is reported as pressed as well as checked, a check box only as
    // checked.
    if (node.Role == AccessRole::ToggleButton) atk_state_set_add_state(set, ATK_STATE_PRESSED);
  }
  if (s & asExpandable) atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
  if (s & asExpanded) atk_state_set_add_state(set, ATK_STATE_EXPANDED);
  if (s & asEditable) atk_state_set_add_state(set, ATK_STATE_EDITABLE);
  if (s & asActive) atk_state_set_add_state(set, ATK_STATE_ACTIVE);
  if (node.Role == AccessRole::Edit) atk_state_set_add_state(set, ATK_STATE_SINGLE_LINE);
  return set;
}

AtkAttributeSet* GetAttributes(AtkObject* object) {
  AccessNode node;
  AtkAttributeSet* set = nullptr;
  if (!Describe(object, node)) return set;
  auto add = [&set](const char* name, const AnsiString& value) {
    if (value.empty()) return;
    // ATK releases attribute sets with g_free, so the entry and both its strings must come from
    // GLib's allocator and not from new.
    auto* a = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    a->name = g_strdup(name);
    a->value = g_strdup(AnsiToUtf8(value).c_str());
    set = g_slist_prepend(set, a);
  };
  add("id", node.AutomationId);
  add("keyshortcuts", node.Shortcut);
  return set;
}

// ---- AtkComponent

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type) {
  *x = *y = *width = *height = -1;
  AccessNode node;
  // An element that is gone leaves all four numbers at -1.
  if (!Describe(component, node)) return;
  TRect b = node.Bounds;
  ElementData& d = Data(component);
  AccessNode origin;
  // Bounds are screen pixels, so other coordinate types take off the origin of the window or the
  // parent. An element at 130, 250 in a window at 100, 200 gives 30, 50; the size stays the same.
  // A window has no parent node, so its parent coordinates remain screen ones.
  if (type == ATK_XY_WINDOW && d.tree->Describe(kAccessWindowId, origin)) {
    b = b.Offset(-origin.Bounds.Left, -origin.Bounds.Top);
  } else if (type == ATK_XY_PARENT && node.Parent != kAccessNone && d.tree->Describe(node.Parent, origin)) {
    b = b.Offset(-origin.Bounds.Left, -origin.Bounds.Top);
  }
  *x = b.Left;
  *y = b.Top;
  *width = b.Width();
  *height = b.Height();
}

AtkObject* RefAccessibleAtPoint(AtkComponent* component, gint x, gint y, AtkCoordType type) {
  ElementData& d = Data(component);
  AccessNode origin;
  if (!d.tree || !d.tree->Root()) return nullptr;
  // ElementAt takes screen pixels: in a window at 100, 200 the window point 30, 50 becomes 130,
  // 250.
  if (type == ATK_XY_WINDOW && d.tree->Describe(kAccessWindowId, origin)) {
    x += origin.Bounds.Left;
    y += origin.Bounds.Top;
  }
  AccessId at = d.tree->Root()->ElementAt({x, y});
  // Null also when the deepest element is this one, so a client that goes down by repeated calls
  // comes to an end.
  if (at == kAccessNone || at == d.id) return nullptr;
  AtkObject* found = d.tree->Object(at);
  return found ? ATK_OBJECT(g_object_ref(found)) : nullptr;
}

gboolean GrabFocus(AtkComponent* component) {
  ElementData& d = Data(component);
  AccessNode node;
  if (!Describe(component, node) || !(node.Actions & aaFocus)) return FALSE;
  // TRUE says only that the request was queued; the focus moves when the tree runs its queue.
  d.tree->Later(d.id, AccessAction::Focus, {});
  return TRUE;
}

AtkLayer GetLayer(AtkComponent* component) {
  return Data(component).id == kAccessWindowId ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

void InitComponent(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->ref_accessible_at_point = RefAccessibleAtPoint;
  iface->grab_focus = GrabFocus;
  iface->get_layer = GetLayer;
}

// ---- AtkAction

gint GetNActions(AtkAction* action) {
  AccessNode node;
  return Describe(action, node) ? static_cast<gint>(ActionsOf(node.Actions).size()) : 0;
}

// Resolves the index against the actions the element has now. A client may have counted them
// earlier, so the range is checked on each call; node and out are to be used only after true.
bool ActionAt(AtkAction* action, gint i, AccessNode& node, AccessAction& out) {
  if (!Describe(action, node)) return false;
  auto actions = ActionsOf(node.Actions);
  if (i < 0 || i >= static_cast<gint>(actions.size())) return false;
  out = actions[static_cast<std::size_t>(i)];
  return true;
}

// Actions run after the bridge's work for the client is done (AtkWindowTree::Later): a press may
// open a modal box or close the window, which must not happen inside the bus's dispatch.
gboolean DoAction(AtkAction* action, gint i) {
  AccessNode node;
  AccessAction what;
  if (!ActionAt(action, i, node, what)) return FALSE;
  ElementData& d = Data(action);
  d.tree->Later(d.id, what, {});
  return TRUE;
}

const gchar* GetActionName(AtkAction* action, gint i) {
  AccessNode node;
  AccessAction what;
  if (!ActionAt(action, i, node, what)) return nullptr;
  // ActionsOf yields nothing but Press and Toggle, so whatever is not a press is a toggle.
  return what == AccessAction::Press ? "click" : "toggle";
}

const gchar* GetLocalizedActionName(AtkAction* action, gint i) {
  AccessNode node;
  AccessAction what;
  if (!ActionAt(action, i, node, what)) return nullptr;
  // These literals are UTF-8 already, unlike the model's 1251 texts, so they are returned without
  // conversion.
  return what == AccessAction::Press ? "Нажать" : "Переключить";
}

const gchar* GetKeybinding(AtkAction* action, gint i) {
  AccessNode node;
  AccessAction what;
  if (!ActionAt(action, i, node, what)) return nullptr;
  ElementData& d = Data(action);
  // An element has one shortcut, which is given for any valid action index.
  d.keybinding = AnsiToUtf8(node.Shortcut);
  return d.keybinding.c_str();
}

void InitAction(AtkActionIface* iface) {
  iface->get_n_actions = GetNActions;
  iface->do_action = DoAction;
  iface->get_name = GetActionName;
  iface->get_localized_name = GetLocalizedActionName;
  iface->get_keybinding = GetKeybinding;
}

// ---- AtkText: 1251 has one byte a character, so offsets count bytes of the model's text.

AnsiString TextOf(gpointer object) {
  // An element that is gone gives an empty text, so the callbacks below see a length of 0.
  AccessNode node;
  return Describe(object, node) ? node.Value : AnsiString();
}

// Copies the characters from start up to but not including end. A negative or too large end means
// the end of the text, and it is settled first because start is then held between 0 and end. For
// "12:30", 1 and -1 give "2:30", while a start of 9 gives an empty string. The copy comes from
// g_strdup, so the caller releases it with g_free.
gchar* Slice(const AnsiString& text, gint start, gint end) {
  gint size = static_cast<gint>(text.size());
  if (end < 0 || end > size) end = size;
  start = std::clamp(start, 0, end);
  // Cut first and converted after: the offsets count 1251 bytes, and in UTF-8 a Cyrillic letter
  // takes two.
  return g_strdup(
      AnsiToUtf8(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))).c_str());
}

gchar* GetText(AtkText* text, gint start, gint end) { return Slice(TextOf(text), start, end); }

gint GetCharacterCount(AtkText* text) { return static_cast<gint>(TextOf(text).size()); }

// The node carries no caret position, so the caret is reported at the end of the text.
gint GetCaretOffset(AtkText* text) { return GetCharacterCount(text); }

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
  AnsiString s = TextOf(text);
  if (offset < 0 || offset >= static_cast<gint>(s.size())) return 0;
  return AnsiCharToUnicode(static_cast<unsigned char>(s[static_cast<std::size_t>(offset)]));
}

// A box holds one short line: a character is itself, and every longer unit is the whole text.
gchar* StringAt(AtkText* text, gint offset, bool character, gint* start, gint* end) {
  AnsiString s = TextOf(text);
  gint size = static_cast<gint>(s.size());
  if (character) {
    // The place after the last character is a fair question, as the caret is reported there:
    // offset 5 in a text of 5 gives an empty string with start and end both 5.
    if (offset < 0 || offset >= size) {
      *start = *end = std::clamp(offset, 0, size);
      return g_strdup("");
    }
    *start = offset;
    *end = offset + 1;
  } else {
    *start = 0;
    *end = size;
  }
  return Slice(s, *start, *end);
}

gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  return StringAt(text, offset, granularity == ATK_TEXT_GRANULARITY_CHAR, start, end);
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
  return StringAt(text, offset, boundary == ATK_TEXT_BOUNDARY_CHAR, start, end);
}

gint GetNSelections(AtkText*) { return 0; }

void InitText(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = GetCharacterCount;
  iface->get_caret_offset = GetCaretOffset;
  iface->get_character_at_offset = GetCharacterAtOffset;
  iface->get_string_at_offset = GetStringAtOffset;
  iface->get_text_at_offset = GetTextAtOffset;
  iface->get_n_selections = GetNSelections;
}

// ---- AtkEditableText: every edit becomes the box's new text, as typing would leave it.

void SetTextLater(gpointer object, const AnsiString& text) {
  ElementData& d = Data(object);
  AccessNode node;
  // An edit of an element that is gone or takes no text is dropped without a word, since ATK's
  // editing functions have no result to report it with.
  if (!Describe(object, node) || !(node.Actions & aaSetText)) return;
  d.tree->Later(d.id, AccessAction::SetText, text);
}

void SetTextContents(AtkEditableText* text, const gchar* string) {
  SetTextLater(text, Utf8ToAnsi(string ? string : ""));
}

void InsertText(AtkEditableText* text, const gchar* string, gint length, gint* position) {
  // The edit is made on a copy of the whole value, which is then queued as the new text. Inserting
  // ":" at 2 in "1230" queues "12:30" and moves position to 3 at once, while the box itself
  // changes later.
  AnsiString s = TextOf(text);
  // A negative length means that string ends at its zero byte; otherwise length counts UTF-8
  // bytes, not characters.
  std::string utf8 =
      string ? (length < 0 ? std::string(string) : std::string(string, static_cast<std::size_t>(length))) : "";
  AnsiString add = Utf8ToAnsi(utf8);
  std::size_t at = static_cast<std::size_t>(std::clamp(*position, 0, static_cast<gint>(s.size())));
  s.insert(at, add);
  *position = static_cast<gint>(at + add.size());
  SetTextLater(text, s);
}

void DeleteText(AtkEditableText* text, gint start, gint end) {
  AnsiString s = TextOf(text);
  gint size = static_cast<gint>(s.size());
  // The same range rules as in Slice: an end of -1 deletes up to the end of the text.
  if (end < 0 || end > size) end = size;
  start = std::clamp(start, 0, end);
  s.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  SetTextLater(text, s);
}

void InitEditableText(AtkEditableTextIface* iface) {
  iface->set_text_contents = SetTextContents;
  iface->insert_text = InsertText;
  iface->delete_text = DeleteText;
}

// ---- AtkValue: a tile's state in words; it has no number to offer.

void GetValueAndText(AtkValue* value, gdouble* number, gchar** text) {
  // Either pointer may be null when only the other answer is wanted.
  if (number) *number = 0;
  if (text) *text = g_strdup(AnsiToUtf8(TextOf(value)).c_str());
}

void InitValue(AtkValueIface* iface) { iface->get_value_and_text = GetValueAndText; }

// AtkWindow brings signals and no functions to fill in. Adding the interface is what lets a
// window's object emit "create" and "destroy".
void InitWindow(AtkWindowIface*) {}

// ---- the type

void Finalize(GObject* object) {
  // Deleting the data also drops this element's share of the tree. The parent's finalize comes
  // last, as it ends the object itself.
  delete reinterpret_cast<ZorvikElement*>(object)->data;
  reinterpret_cast<ZorvikElement*>(object)->data = nullptr;
  parentClass->finalize(object);
}

void InstanceInit(GTypeInstance* instance, gpointer) {
  reinterpret_cast<ZorvikElement*>(instance)->data = new ElementData;
}

void ClassInit(gpointer klass, gpointer) {
  // Runs once for each type that TypeFor registers. They all derive directly from AtkObject, so
  // the shared parentClass gets the same value each time.
  parentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  auto* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_role = GetRole;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
  atk->get_attributes = GetAttributes;
}

// With Init as a template argument each interface gets a static GInterfaceInfo of its own, and the
// lambda needs no capture, which a C function pointer could not carry.
template <class Iface, void (*Init)(Iface*)>
void AddInterface(GType type, GType iface) {
  static const GInterfaceInfo info = {[](gpointer i, gpointer) { Init(static_cast<Iface*>(i)); }, nullptr, nullptr};
  g_type_add_interface_static(type, iface, &info);
}

GType TypeFor(unsigned interfaces) {
  // Indexed by the interface bits: the four flags add up to 15 at most, so 16 slots hold every
  // combination. A slot of 0 means not registered yet; the type is kept because GObject accepts a
  // type name only once.
  static GType types[kAllInterfaces] = {};
  if (types[interfaces]) return types[interfaces];
  GTypeInfo info{};
  info.class_size = sizeof(ZorvikElementClass);
  info.class_init = ClassInit;
  info.instance_size = sizeof(ZorvikElement);
  info.instance_init = InstanceInit;
  char name[32];
  // The bits make the name unique: actions and a value are 1 + 4, which gives "ZorvikElement5".
  std::snprintf(name, sizeof name, "ZorvikElement%u", interfaces);
  GType type = g_type_register_static(ATK_TYPE_OBJECT, name, &info, GTypeFlags(0));
  // The interfaces are added here, before the first instance is made, because GObject does not
  // take new ones for a class already in use.
  AddInterface<AtkComponentIface, InitComponent>(type, ATK_TYPE_COMPONENT);
  if (interfaces & kAction) AddInterface<AtkActionIface, InitAction>(type, ATK_TYPE_ACTION);
  if (interfaces & kText) {
    AddInterface<AtkTextIface, InitText>(type, ATK_TYPE_TEXT);
    AddInterface<AtkEditableTextIface, InitEditableText>(type, ATK_TYPE_EDITABLE_TEXT);
  }
  if (interfaces & kValue) AddInterface<AtkValueIface, InitValue>(type, ATK_TYPE_VALUE);
  if (interfaces & kWindow) AddInterface<AtkWindowIface, InitWindow>(type, ATK_TYPE_WINDOW);
  return types[interfaces] = type;
}

}  // namespace

AtkObject* AtkElement::New(const std::shared_ptr<AtkWindowTree>& tree, const AccessNode& node) {
  // Decided once, from the node as it is now, since an object cannot change its type afterwards:
  // an element whose value is empty at this moment will not offer AtkValue later.
  unsigned interfaces = 0;
  // Focus and SetText do not count here, as they are served by AtkComponent and AtkEditableText.
  if (node.Actions & (aaPress | aaToggle)) interfaces |= kAction;
  if (node.Role == AccessRole::Edit)
    interfaces |= kText;
  else if (!node.Value.empty())
    interfaces |= kValue;
  if (node.Role == AccessRole::Window) interfaces |= kWindow;
  auto* object = ATK_OBJECT(g_object_new(TypeFor(interfaces), nullptr));
  ElementData& d = Data(object);
  d.tree = tree;
  d.id = node.Id;
  d.role = RoleOf(node.Role);
  d.actions = node.Actions;
  d.name = AnsiToUtf8(node.Name);
  d.lastValue = AnsiToUtf8(node.Value);
  d.lastChildren = node.Children;
  // A window is placed under the program's object, because its own node names no parent to look
  // up.
  AtkObject* parent = node.Id == kAccessWindowId ? tree->Application() : tree->Object(node.Parent);
  if (parent) atk_object_set_parent(object, parent);
  return object;
}

AtkObject* AtkElement::NewApplication(WindowList windows) {
  // No optional interfaces, no tree and no id: its children come from calling windows anew each
  // time, and its name is fixed here because Describe never succeeds for it.
  auto* object = ATK_OBJECT(g_object_new(TypeFor(0), nullptr));
  ElementData& d = Data(object);
  d.role = ATK_ROLE_APPLICATION;
  d.windows = windows;
  d.name = "Zorvik";
  return object;
}

AccessId AtkElement::Id(AtkObject* object) { return Data(object).id; }
std::string& AtkElement::LastValue(AtkObject* object) { return Data(object).lastValue; }
std::vector<AccessId>& AtkElement::LastChildren(AtkObject* object) { return Data(object).lastChildren; }

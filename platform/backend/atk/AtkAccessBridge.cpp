/*
 * Publishes the program's windows to the accessibility bus. Creating the bridge first fills ATK's
 * utility class with this program's root, toolkit names and listener functions, and only then
 * starts atk-bridge, which uses them. After that SetRoot adds or removes the tree of a window,
 * Raise hands an event to its window's tree, and the caller's wait loop calls Prepare, polls, and
 * calls Dispatch. The file-level current and root pointers serve the static callbacks, which are
 * given no bridge.
 */
#include "platform/backend/atk/AtkAccessBridge.h"

#include <atk-bridge.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/backend/atk/AtkElement.h"
#include "platform/backend/atk/AtkWindowTree.h"

namespace {

AtkAccessBridge* current = nullptr;
AtkObject* root = nullptr;

// The listeners atk-bridge asks for, as "toolkit:Type:signal", become emission hooks on that
// signal of that type; the old "window:create" form is refused, which makes it use the new one.
struct Listener {
  guint Signal;
  gulong Hook;
};
std::map<guint, Listener>& Listeners() {
  static std::map<guint, Listener> listeners;
  return listeners;
}

// Returns the listener's id, which starts at 1, or 0 when the string has fewer than three parts or
// names an unknown type or signal. "Gtk:AtkObject:state-changed" looks up state-changed on
// AtkObject; the first part is not used.
guint AddGlobalEventListener(GSignalEmissionHook hook, const gchar* event) {
  gchar** parts = g_strsplit(event, ":", 3);
  guint id = 0;
  if (g_strv_length(parts) == 3) {
    GType type = g_type_from_name(parts[1]);
    if (type) {
      // A type's signals are registered when its class or default interface is initialised, so the
      // reference must come before the lookup.
      gpointer klass = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
      guint signal = g_signal_lookup(parts[2], type);
      if (signal) {
        static guint next = 0;
        id = ++next;
        Listeners()[id] = {signal, g_signal_add_emission_hook(signal, 0, hook, nullptr, nullptr)};
      }
      (void)klass;  // kept: the hook lives as long as the program
    }
  }
  g_strfreev(parts);
  return id;
}

void RemoveGlobalEventListener(guint id) {
  auto at = Listeners().find(id);
  if (at == Listeners().end()) return;
  g_signal_remove_emission_hook(at->second.Signal, at->second.Hook);
  Listeners().erase(at);
}

AtkObject* GetRoot() { return root; }
const gchar* GetToolkitName() { return "Zorvik"; }
const gchar* GetToolkitVersion() { return "1"; }

}  // namespace

AtkAccessBridge::AtkAccessBridge() {
  auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;
  // The signals that atk-bridge listens to exist once their types do.
  g_type_class_unref(g_type_class_ref(ATK_TYPE_OBJECT));
  for (GType iface : {ATK_TYPE_WINDOW, ATK_TYPE_TEXT, ATK_TYPE_COMPONENT, ATK_TYPE_VALUE})
    g_type_default_interface_ref(iface);
  application_ = AtkElement::NewApplication(&WindowObjects);
  root = application_;
  context_ = g_main_context_default();
  // GLib lets only the thread that owns a context prepare, query and check it; the destructor
  // gives the ownership back.
  g_main_context_acquire(context_);
}

AtkAccessBridge* AtkAccessBridge::Create() {
  if (current) return nullptr;
  auto* bridge = new AtkAccessBridge;
  // Set before atk-bridge starts, so that WindowObjects can already answer if it is asked during
  // the start.
  current = bridge;
  bridge->registered_ = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
  if (!bridge->registered_) {
    // With registered_ false the destructor skips the atk-bridge cleanup, and it clears current,
    // so a later Create can try again.
    delete bridge;
    return nullptr;
  }
  return bridge;
}

AtkAccessBridge::~AtkAccessBridge() {
  // atk-bridge is shut down first, while the application object and the trees that it publishes
  // still exist.
  if (registered_) atk_bridge_adaptor_cleanup();
  if (current == this) current = nullptr;
  for (auto& [key, tree] : trees_) tree->Close();
  trees_.clear();
  root = nullptr;
  g_object_unref(application_);
  g_main_context_release(context_);
}

std::vector<AtkObject*> AtkAccessBridge::WindowObjects() {
  std::vector<AtkObject*> out;
  if (!current) return out;
  for (auto& [key, tree] : current->trees_)
    if (AtkObject* window = tree->Object(kAccessWindowId)) out.push_back(window);
  return out;
}

void AtkAccessBridge::SetRoot(const void* window, AccessRoot* accessRoot) {
  for (std::size_t i = 0; i < trees_.size(); ++i) {
    if (trees_[i].first != window) continue;
    // This copy keeps the tree alive once it has left trees_, and the reference below does the
    // same for the window's object. Erasing comes before the signals, so that a client that asks
    // for the windows in response no longer finds this one; the tree is closed last.
    auto tree = trees_[i].second;
    AtkObject* object = tree->Object(kAccessWindowId);
    if (object) g_object_ref(object);
    trees_.erase(trees_.begin() + static_cast<std::ptrdiff_t>(i));
    if (object) {
      g_signal_emit_by_name(application_, "children-changed::remove", static_cast<guint>(i), object);
      g_signal_emit_by_name(object, "destroy");
      g_object_unref(object);
    }
    tree->Close();
    break;
  }
  if (!accessRoot) return;
  auto tree = std::make_shared<AtkWindowTree>(accessRoot, application_);
  trees_.emplace_back(window, tree);
  if (AtkObject* object = tree->Object(kAccessWindowId)) {
    g_signal_emit_by_name(application_, "children-changed::add", static_cast<guint>(trees_.size() - 1), object);
    g_signal_emit_by_name(object, "create");
  }
}

void AtkAccessBridge::Raise(const void* window, const AccessEventData& event) {
  for (auto& [key, tree] : trees_)
    if (key == window) {
      // Keeps the tree alive even if a handler of the event takes it out of trees_.
      auto keep = tree;
      keep->Raise(event);
      return;
    }
}

// Appends GLib's descriptors to fds and returns the longest wait in milliseconds that GLib allows,
// -1 for no limit.
int AtkAccessBridge::Prepare(std::vector<pollfd>& fds) {
  g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  polled_.resize(std::max<std::size_t>(polled_.size(), 8));
  for (;;) {
    // The query returns how many entries it needs, which may be more than fit: with room for 8 and
    // 11 needed, it is asked again with 11. The final size of polled_ is the count that Dispatch
    // goes by.
    gint n = g_main_context_query(context_, priority_, &timeout, polled_.data(), static_cast<gint>(polled_.size()));
    if (n <= static_cast<gint>(polled_.size())) {
      polled_.resize(static_cast<std::size_t>(n));
      break;
    }
    polled_.resize(static_cast<std::size_t>(n));
  }
  for (const GPollFD& p : polled_) fds.push_back({p.fd, static_cast<short>(p.events), 0});
  return timeout;
}

// fds must start at the entries that Prepare appended, in the same order, since they are matched
// to polled_ by index.
void AtkAccessBridge::Dispatch(const pollfd* fds, int count) {
  for (int i = 0; i < count && i < static_cast<int>(polled_.size()); ++i)
    polled_[static_cast<std::size_t>(i)].revents = static_cast<gushort>(fds[i].revents);
  if (g_main_context_check(context_, priority_, polled_.data(), static_cast<gint>(polled_.size())))
    g_main_context_dispatch(context_);
  // What clients asked to be done, now that their answers are on their way.
  auto trees = trees_;
  // Runs over a copy, because an action may close its window and so change trees_ during the loop.
  for (auto& [key, tree] : trees) tree->RunLater();
}

extern "C" __attribute__((visibility("default"))) AccessBridge* ZorvikAccessBridgeCreate(int version) {
  if (version != kAccessBridgeVersion) return nullptr;
  return AtkAccessBridge::Create();
}

#include "platform/backend/win32/UiaAnchor.h"

#include <mutex>
#include <set>

namespace {

struct SentCall {
  const UiaAnchor* Anchor;
  const std::function<HRESULT(UiaTarget&)>* Call;
  HRESULT Result;
};

// The calls in flight: a message of the same number from another program carries no pointer
// that Serve would follow.
std::mutex sentMutex;
std::set<const void*> sentCalls;

}  // namespace

UiaAnchor::UiaAnchor(HWND window, UiaTarget* target)
    : window_(window), thread_(GetCurrentThreadId()), target_(target) {}

HRESULT UiaAnchor::CallHere(const std::function<HRESULT(UiaTarget&)>& call) const {
  return target_ ? call(*target_) : uia::kElementNotAvailable;
}

HRESULT UiaAnchor::Call(const std::function<HRESULT(UiaTarget&)>& call) {
  if (GetCurrentThreadId() == thread_) return CallHere(call);
  // A window that has gone answers nothing: SendMessage returns at once and the result stays.
  SentCall sent{this, &call, uia::kElementNotAvailable};
  {
    std::lock_guard<std::mutex> lock(sentMutex);
    sentCalls.insert(&sent);
  }
  SendMessageW(window_, CallMessage(), 0, reinterpret_cast<LPARAM>(&sent));
  std::lock_guard<std::mutex> lock(sentMutex);
  sentCalls.erase(&sent);
  return sent.Result;
}

UINT UiaAnchor::CallMessage() {
  static const UINT message = RegisterWindowMessageW(L"Zorvik.UiaCall");
  return message;
}

LRESULT UiaAnchor::Serve(LPARAM lParam) {
  auto* sent = reinterpret_cast<SentCall*>(lParam);
  {
    std::lock_guard<std::mutex> lock(sentMutex);
    if (!sentCalls.count(sent)) return 0;
  }
  sent->Result = sent->Anchor->CallHere(*sent->Call);
  return 0;
}

// The system's requests to end the program: SIGTERM, SIGINT and SIGHUP, and the loss of the
// display. A request raises a flag and makes a pipe readable for good, so that every wait of
// the backend (for events, for a tone, for a pause) can watch for it and end at once.
#pragma once

class TerminationRequest {
 public:
  // Takes over the three signals; there is one object at a time.
  TerminationRequest();
  // Gives the signals back to their previous handlers.
  ~TerminationRequest();
  TerminationRequest(const TerminationRequest&) = delete;
  TerminationRequest& operator=(const TerminationRequest&) = delete;

  bool Pending() const;
  // Readable from the first request on; -1 when no pipe could be made (then only Pending tells).
  int Descriptor() const;
  // A request from inside the program, such as the display going away. Safe in a signal handler.
  static void Raise();
};

// A second start with the same settings hands over to the launcher that runs with them: the
// holder of the settings folder's lock listens on a local socket named for the folder, in the
// user's private run-time folder, and brings its windows to the front when asked.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The socket's path for the settings folder `folder` (however it is spelt); none when the user
// has no private run-time folder: $XDG_RUNTIME_DIR must be a folder of the user's own that no
// one else may enter, so that no other user can listen or call there.
std::optional<std::string> ShowRequestSocket(const std::string& folder);

// Answers show requests for `folder` while it lives. Only for the holder of the folder's lock:
// whatever is at the socket's name then is a launcher's that ended without removing it.
class ShowRequestListener {
  public:
    explicit ShowRequestListener(const std::string& folder);
    ~ShowRequestListener();
    ShowRequestListener(const ShowRequestListener&) = delete;
    ShowRequestListener& operator=(const ShowRequestListener&) = delete;

    bool Listening() const;

  private:
    class Server;
    std::unique_ptr<Server> server_;
};

// Asks the launcher that listens for `folder` to bring its windows to the front, passing on the
// desktop's activation token of this start (XDG_ACTIVATION_TOKEN) when there is one; true once
// it says it has. False when none listens there (none runs, one that cannot be asked, a socket
// left behind) or it does not answer within a few seconds.
bool AskToShowWindows(const std::string& folder);

} // namespace platform

/*
 * Wraps an inotify descriptor so that a caller can block until some process opens a named file in
 * a folder. Openings are queued from construction on, so a watch made before a process starts also
 * catches what that process opens early.
 */
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace Tools {

// Tells when files of a folder are opened.
class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& folder) : _descriptor(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(_descriptor, folder.c_str(), IN_OPEN);
  }
  FolderWatch(const FolderWatch&) = delete;
  ~FolderWatch() { close(_descriptor); }

  // False when nothing happens to the file in time.
  bool WaitFor(std::string_view name, int milliseconds) const {
    alignas(inotify_event) char events[4096];
    for (pollfd watched{_descriptor, POLLIN, 0}; poll(&watched, 1, milliseconds) > 0;) {
      const ssize_t length = read(_descriptor, events, sizeof events);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && event->name == name) return true;
        // Events vary in size: a fixed header, then `len` bytes of padded name, so the step adds
        // both.
        at += static_cast<ssize_t>(sizeof *event + event->len);
      }
    }
    return false;
  }

 private:
  int _descriptor;
};

}  // namespace Tools

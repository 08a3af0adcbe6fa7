#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Takes the built-in title data or the last download.
class LocalTitleDataLoader final : public ILoadable {
 public:
  void StartLoading() override;
};

// Refreshes the title data and asks for the server time. Nothing may read the server clock before it, as
// the first reading fixes the clock's anchor.
class ServerTitleDataLoader final : public ILoadable {
 public:
  void StartLoading() override;
};

// Reports which title data a new player begins with.
class TitleDataVersionListener final : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace KolbrinSdk

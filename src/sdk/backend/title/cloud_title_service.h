#pragma once

#include "sdk/backend/title/title_service.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Refreshes the title data from the cloud. Two halves run side by side: the table (remote configuration,
// the wanted version's download, overrides of single keys) and the server time. Whatever fails or takes too
// long leaves what the local step loaded.
class CloudTitleService : public ITitleService, public Owner {
 public:
  void InitializeTitle(std::function<void(bool)> callback) override;

 protected:
  static std::string FileNameOf(const std::string& version);

  virtual void GetServerTime();
  virtual void GetTitleData(const std::string& appVersion);
  // Downloads that version of the table, and ends with FinishTable unless the time-out came first.
  virtual void GetTitleDataFromStorage(const std::string& version);
  virtual void OverrideRemoteConfigKeys();

  // For a download and its time-out, of which only the first to call ClaimDownload may act.
  void SetTimeOut();
  bool ClaimDownload() { return !std::exchange(_inited, true); }
  // False, after a report, when the text is no table.
  bool ApplyDownload(const std::string& json);
  void FinishTable();

 private:
  void FetchRemoteConfig();
  void ActivateRemoteConfig();
  void FinishHalf(bool& finished);

  std::function<void(bool)> _callback;
  bool _finishedTitleData = false;
  bool _finishedServerTime = false;
  bool _inited = false;
};

}  // namespace KolbrinSdk

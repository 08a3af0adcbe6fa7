/*
 * Declares a cloud back end whose sign-in, document, download and function requests answer through
 * a completion that the caller passes in, while configuration values and keys are returned
 * directly. It holds its database and network through shared pointers, so other services can use
 * the same ones. The user, the configuration and the defined functions are the instance's own
 * members, with no lock beside them, so calls must not overlap on several threads.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/cloud/cloud_backend.h"
#include "platform/network.h"

namespace Platform {

// Naming the class is enough for a shared_ptr to it; code that calls the database must include its
// header.
class CloudDatabase;

// A cloud back end that lives in the data folder's database and needs no set-up.
// Its one built-in function is "getServerTime".
class EmbeddedCloud final : public CloudBackend {
 public:
  // Takes the argument as JSON and gives the result as JSON; throwing fails the call.
  using Function = std::function<std::string(const std::string& argumentJson)>;

  EmbeddedCloud(std::shared_ptr<CloudDatabase> database, std::shared_ptr<Network> network);

  void DefineFunction(const std::string& name, Function function);
  bool IsShutDown() const { return _isShutDown; }

  void CheckComponents(CloudCompletion<> done) override;
  // Only raises the flag that IsShutDown reads; the database, the network and the user are not
  // released here.
  void ShutDown() override { _isShutDown = true; }

  void SignInAnonymously(CloudCompletion<CloudUser> done) override;
  void SignIn(const CloudCredential& credential, CloudCompletion<CloudUser> done) override;
  void Link(const CloudCredential& credential, CloudCompletion<CloudUser> done) override;
  void Unlink(const std::string& provider, CloudCompletion<CloudUser> done) override;

  // The optional lets an answer tell an absent document from one whose text is empty.
  void GetDocument(const std::string& collection, const std::string& id,
                   CloudCompletion<std::optional<std::string>> done) override;
  void SetDocument(const std::string& collection, const std::string& id, const std::string& json,
                   CloudCompletion<> done) override;
  void DeleteDocument(const std::string& collection, const std::string& id, CloudCompletion<> done) override;
  void QueryDocuments(const std::string& collection, const std::optional<BelowFilter>& filter,
                      CloudCompletion<std::vector<std::string>> done) override;

  void FetchConfig(double cacheExpirySeconds, CloudCompletion<> done) override;
  void ActivateConfig(CloudCompletion<> done) override;
  std::string ConfigValue(const std::string& key) const override;
  std::vector<std::string> ConfigKeys() const override;

  void DownloadFile(const std::string& address, const std::filesystem::path& destination, Progress progress,
                    CloudCompletion<> done) override;
  void CallFunction(const std::string& name, const std::string& argumentJson,
                    CloudCompletion<std::string> done) override;

 private:
  Trouble TroubleOf(Request request) const;
  std::string UserOf(const CloudCredential& credential);
  std::string DeviceUser();
  void AddAccount(const CloudCredential& credential, const std::string& userId);
  const CloudUser& SignedInUser() const;

  std::shared_ptr<CloudDatabase> _database;
  std::shared_ptr<Network> _network;
  std::map<std::string, Function> _functions;
  std::optional<CloudUser> _user;
  // Held apart from the map below, so values can be stored here without changing that one.
  std::map<std::string, std::string> _fetchedConfig;
  std::map<std::string, std::string> _activeConfig;
  // Empty means no time at all, which differs from a time of 0.
  std::optional<double> _fetchTime;
  bool _isShutDown = false;
};

}  // namespace Platform

/*
 * Answers the game's cloud requests from a local database, with the network object deciding
 * whether each succeeds, fails, is cancelled or stays silent. A request asks TroubleOf, then hands
 * its work to AnswerLater, which runs it before returning and posts the answer for later. That is
 * why the work may capture arguments by reference, and why throwing inside it is the way to report
 * failure. Accounts, documents, files and configuration lie in the database, while the signed-in
 * user and the fetched and active configuration are held in memory.
 */
#include "platform/cloud/embedded_cloud.h"

#include "platform/cloud/cloud_database.h"
#include "platform/cloud/embedded_answer.h"
#include "platform/storage/durable_file.h"

namespace Platform {
namespace {

// The fixed pair makes the guest an ordinary row in the accounts table, found again at each launch
// with the same database.
CloudCredential DeviceCredential() { return {"anonymous", "this_device"}; }

}  // namespace

EmbeddedCloud::EmbeddedCloud(std::shared_ptr<CloudDatabase> database, std::shared_ptr<Network> network)
    : _database(std::move(database)), _network(std::move(network)) {
  DefineFunction("getServerTime",
                 [](const std::string&) { return std::to_string(Engine::Time::UnixSeconds()); });
}

void EmbeddedCloud::DefineFunction(const std::string& name, Function function) {
  // Defining a name again replaces its function, including the one set by the constructor.
  _functions[name] = std::move(function);
}

Trouble EmbeddedCloud::TroubleOf(Request request) const {
  // After shutdown the network is not asked: requests are answered as cancelled and their work is
  // not run.
  return _isShutDown ? Trouble{Fault::Cancellation} : _network->TroubleOf(request);
}

void EmbeddedCloud::CheckComponents(CloudCompletion<> done) {
  // The statement reads no table; it is there to throw, and so fail the check, when the database
  // is unusable.
  AnswerLater(TroubleOf(Request::ComponentCheck), std::move(done), [&] { _database->Run("SELECT 1"); });
}

std::string EmbeddedCloud::UserOf(const CloudCredential& credential) {
  const auto rows = _database->Run("SELECT user_id FROM accounts WHERE provider = ? AND token = ?",
                                   {credential.Provider, credential.Token});
  // Empty text means that no account has this credential.
  return rows.empty() ? std::string() : rows[0][0];
}

void EmbeddedCloud::AddAccount(const CloudCredential& credential, const std::string& userId) {
  // An empty token would be one and the same account for everybody without a proof. A credential
  // already stored makes the insert throw, since provider and token are the table's key.
  if (credential.Token.empty()) throw std::runtime_error("The credential is empty");
  _database->Run("INSERT INTO accounts VALUES (?, ?, ?)", {credential.Provider, credential.Token, userId});
}

std::string EmbeddedCloud::DeviceUser() {
  // The user is created on first need, by whichever way of signing in comes first, and then read
  // back from the table.
  if (UserOf(DeviceCredential()).empty()) AddAccount(DeviceCredential(), Engine::Random::NewUuid());
  return UserOf(DeviceCredential());
}

const CloudUser& EmbeddedCloud::SignedInUser() const {
  // Called from within the work of Link and Unlink, so this becomes a failed answer and does not
  // reach the game as an exception.
  if (!_user) throw std::runtime_error("No user is signed in");
  return *_user;
}

void EmbeddedCloud::SignInAnonymously(CloudCompletion<CloudUser> done) {
  // The user counts as signed in as soon as the request is made, before its answer arrives.
  AnswerLater(TroubleOf(Request::AnonymousSignIn), std::move(done),
              [&] { return _user.emplace(CloudUser{DeviceUser(), "Guest"}); });
}

void EmbeddedCloud::SignIn(const CloudCredential& credential, CloudCompletion<CloudUser> done) {
  AnswerLater(TroubleOf(Request::CredentialSignIn), std::move(done), [&] {
    // A new credential joins the device's user, so that either way of signing in finds the same progress.
    if (UserOf(credential).empty()) AddAccount(credential, DeviceUser());
    // Looked up again because a credential known before may belong to a user other than the
    // device's.
    return _user.emplace(CloudUser{UserOf(credential), "Player"});
  });
}

void EmbeddedCloud::Link(const CloudCredential& credential, CloudCompletion<CloudUser> done) {
  AnswerLater(TroubleOf(Request::Linking), std::move(done), [&] {
    // Refused even when the credential belongs to the signed-in user. The check gives a clearer
    // error than the table's key would.
    if (!UserOf(credential).empty()) throw std::runtime_error("The credential is already in use");
    AddAccount(credential, SignedInUser().UserId);
    return SignedInUser();
  });
}

void EmbeddedCloud::Unlink(const std::string& provider, CloudCompletion<CloudUser> done) {
  AnswerLater(TroubleOf(Request::Linking), std::move(done), [&] {
    // The returned tokens tell whether anything was deleted. All of the user's credentials with
    // this provider go, and the user stays signed in.
    const auto removed =
        _database->Run("DELETE FROM accounts WHERE provider = ? AND user_id = ? RETURNING token",
                       {provider, SignedInUser().UserId});
    if (removed.empty()) throw std::runtime_error("The user has no such provider");
    return SignedInUser();
  });
}

void EmbeddedCloud::GetDocument(const std::string& collection, const std::string& id,
                                CloudCompletion<std::optional<std::string>> done) {
  AnswerLater(TroubleOf(Request::DocumentRead), std::move(done), [&] {
    const auto rows =
        _database->Run("SELECT json FROM documents WHERE collection = ? AND id = ?", {collection, id});
    // No value tells a missing document from one stored as empty text.
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
  });
}

void EmbeddedCloud::SetDocument(const std::string& collection, const std::string& id, const std::string& json,
                                CloudCompletion<> done) {
  AnswerLater(TroubleOf(Request::DocumentWrite), std::move(done), [&] {
    _database->Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {collection, id, json});
  });
}

void EmbeddedCloud::DeleteDocument(const std::string& collection, const std::string& id,
                                   CloudCompletion<> done) {
  AnswerLater(TroubleOf(Request::DocumentDelete), std::move(done), [&] {
    _database->Run("DELETE FROM documents WHERE collection = ? AND id = ?", {collection, id});
  });
}

void EmbeddedCloud::QueryDocuments(const std::string& collection, const std::optional<BelowFilter>& filter,
                                   CloudCompletion<std::vector<std::string>> done) {
  AnswerLater(TroubleOf(Request::DocumentQuery), std::move(done), [&] {
    // The field is bound as a value and joined to its path, so "level" becomes '$.level'. With a
    // limit of 5, {"level":3} is kept, while {"level":5} and a document without the field are not.
    // SetDocument stores any text, so invalid JSON is skipped before extraction, which would fail
    // the whole query.
    const auto rows =
        filter ? _database->Run(
                     "SELECT json FROM documents WHERE collection = ? AND json_valid(json)"
                     " AND json_extract(json, '$.' || ?) < ? ORDER BY id",
                     {collection, filter->Field, filter->Limit})
               : _database->Run("SELECT json FROM documents WHERE collection = ? ORDER BY id", {collection});
    std::vector<std::string> documents;
    for (const auto& row : rows) documents.push_back(row[0]);
    return documents;
  });
}

void EmbeddedCloud::FetchConfig(double cacheExpirySeconds, CloudCompletion<> done) {
  AnswerLater(TroubleOf(Request::ConfigFetch), std::move(done), [&] {
    // With an expiry of 3600, a fetch 100 seconds after the last completes without reading the
    // table; an expiry of 0 reads it anew.
    if (_fetchTime && Engine::Time::Real() - *_fetchTime < cacheExpirySeconds) return;
    const auto rows = _database->Run("SELECT key, value FROM remote_config");
    // Clearing drops keys since removed from the table. It follows the query, so a failed read
    // leaves the earlier values and fetch time as they were.
    _fetchedConfig.clear();
    for (const auto& row : rows) _fetchedConfig[row[0]] = row[1];
    _fetchTime = Engine::Time::Real();
  });
}

void EmbeddedCloud::ActivateConfig(CloudCompletion<> done) {
  // A copy, so a later fetch does not change what ConfigValue returns until it too is activated.
  AnswerLater(TroubleOf(Request::ConfigActivation), std::move(done), [&] { _activeConfig = _fetchedConfig; });
}

std::string EmbeddedCloud::ConfigValue(const std::string& key) const {
  const auto found = _activeConfig.find(key);
  return found == _activeConfig.end() ? std::string() : found->second;
}

std::vector<std::string> EmbeddedCloud::ConfigKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _activeConfig) keys.push_back(key);
  return keys;
}

void EmbeddedCloud::DownloadFile(const std::string& address, const std::filesystem::path& destination,
                                 Progress progress, CloudCompletion<> done) {
  // The work answers with the file's size, which the caller's completion has no place for. This
  // wrapper reports it as progress once, 1000 of 1000 for a file of 1000 bytes, and then passes on
  // the outcome without it.
  const CloudCompletion<int64_t> finish = [progress = std::move(progress),
                                           done = std::move(done)](const auto& size) {
    if (size.Completed() && progress) progress(size.Result, size.Result);
    done({size.Status, {}, size.ErrorCode, size.Error});
  };
  AnswerLater(TroubleOf(Request::FileDownload), finish, [&] {
    const auto rows = _database->Run("SELECT content FROM files WHERE address = ?", {address});
    if (rows.empty()) throw std::runtime_error(fmt::format("No file exists at '{}'", address));
    // The size is returned only after the write, so full progress is not reported for a file that
    // could not be written.
    WriteFileDurably(destination, rows[0][0]);
    return static_cast<int64_t>(rows[0][0].size());
  });
}

void EmbeddedCloud::CallFunction(const std::string& name, const std::string& argumentJson,
                                 CloudCompletion<std::string> done) {
  AnswerLater(TroubleOf(Request::FunctionCall), std::move(done), [&] {
    // The name is looked up inside the work, so an unknown one gives a failed answer, as does a
    // function that throws.
    const auto function = _functions.find(name);
    if (function == _functions.end()) throw std::runtime_error("No such function exists");
    return function->second(argumentJson);
  });
}

}  // namespace Platform

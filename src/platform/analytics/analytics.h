#pragma once

#include <optional>
#include <string>

#include "engine/data/value.h"

namespace Platform {

// The analytics of the cloud back end. A parameter is a text, a 64-bit integer or a double.
class CloudAnalytics {
 public:
  // The names to which the service gives a meaning of its own.
  static constexpr const char* EARN_CURRENCY_EVENT = "currency_earned";
  static constexpr const char* SPEND_CURRENCY_EVENT = "currency_spent";
  static constexpr const char* TUTORIAL_BEGIN_EVENT = "tutorial_begun";
  static constexpr const char* TUTORIAL_COMPLETE_EVENT = "tutorial_finished";
  static constexpr const char* VALUE_PARAMETER = "amount";

  virtual ~CloudAnalytics() = default;

  // Nothing is recorded until this is switched on.
  virtual void SetCollecting(bool collecting) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void RecordEvent(const std::string& name, const Engine::Value::Object& parameters) = 0;
  virtual void RecordScreen(const std::string& screenName) = 0;
};

// A second analytics service, which takes any values and keeps track of sessions and revenue.
class ProductAnalytics {
 public:
  struct Settings {
    std::string ApiKey;
    bool Logging = false;
    bool SessionEvents = false;
  };

  virtual ~ProductAnalytics() = default;

  // Nothing is recorded before this.
  virtual void Initialize(const Settings& settings) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void RecordEvent(const std::string& name, const Engine::Value::Object& properties) = 0;
  virtual void RecordRevenue(const std::string& productId, int quantity, double price) = 0;
};

}  // namespace Platform

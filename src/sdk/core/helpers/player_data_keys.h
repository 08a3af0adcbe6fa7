/*
 * Groups the key texts by the kind of value they reach: flags, counters and timers. Calling code
 * hands a key to the player store, as TimeHelper does with TIME_TRAVEL and a game mode. A value is
 * looked up by the text itself, so changing a text loses sight of what was stored under the old
 * one.
 */
#pragma once

namespace KolbrinSdk {

// The keys of the player store's small values. "{0}" stands for a popup's or an item's name.

struct FlagsConstants {
  static constexpr const char* IS_OLD_PLAYER = "IsOldPlayer";
  static constexpr const char* IS_SPENDER = "IsSpender";
  static constexpr const char* IS_BANNER_ACTIVE = "IsBannerActive";
  static constexpr const char* LTE_REWARDS_COLLECTED = "RewardCollected";
  static constexpr const char* ALREADY_PLAYED_EVENT = "AlreadyPlayedEvent";
};

struct CountersConstants {
  static constexpr const char* SESSIONS_AMOUNT = "SessionsAmount";
  static constexpr const char* DAYS_ACTIVE = "DaysActive";
  static constexpr const char* REAL_MONEY_SPENT = "RealMoneySpent";
  static constexpr const char* ADS_STACKED = "AdsStacked";
  // The name comes first here: a popup "Shop" gives "Shop_PopupShownAmount".
  static constexpr const char* POPUP_SHOWN = "{0}_PopupShownAmount";
  static constexpr const char* SOFT_RESET_AMOUNT = "SoftResetAmount";
  static constexpr const char* LTE_MAX_LEVEL_REACHED = "LTEMaxLevelReached";
  static constexpr const char* RATE_US = "RateUs";
  // The name comes last here: an item "Sword" gives "Purchased_Sword".
  static constexpr const char* ITEM_PURCHASED = "Purchased_{0}";
};

struct TimersConstants {
  static constexpr const char* FIRST_LOGIN = "FirstLogin";
  static constexpr const char* LAST_ACTIVE_DATE = "LastActiveDate";
  // A length in seconds and not a moment: TimeHelper adds it to the server clock.
  static constexpr const char* TIME_TRAVEL = "TimeTravel";
  static constexpr const char* LAST_IDLE = "LastIdle";
  static constexpr const char* ADS_STARTED = "AdsStarted";
  static constexpr const char* POPUP_LAST_SHOWN = "{0}_PopupLastShown";
};

}  // namespace KolbrinSdk

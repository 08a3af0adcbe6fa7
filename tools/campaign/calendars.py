"""The daily-reward calendars: the same week over and over, paying more each time."""

from records import currency, tidy


def table(curves):
    def course(week):
        growth = curves["weeklyGrowth"] ** week
        return {
            "Id": week + 1,
            "BaseRewards": [currency(key, amount if key == "hard" else tidy(amount * growth)) for key, amount in curves["week"]],
            "MinClaimForBonus": len(curves["week"]) - 1,
            "CompletionBaseRewards": currency("hard", curves["weekBonus"]),
        }

    weeks = curves["weeksEach"]
    return {
        "SendLocalNotifications": True,
        "Calendars": [
            {
                "CalendarName": f"calendar_{number + 1}",
                "CalendarCourses": {"Courses": [course(number * weeks + week) for week in range(weeks)]},
            }
            for number in range(curves["count"])
        ],
    }

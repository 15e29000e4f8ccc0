// A moment as the clock on the wall shows it, with its offset from UTC: the time a record of the
// class journal carries.
#pragma once

struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int offsetMinutes = 0;  // east of UTC positive: +180 for Moscow
};

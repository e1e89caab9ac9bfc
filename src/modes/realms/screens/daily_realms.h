#pragma once

/// Starts a new day of the rogue trial and the endless realm, if midnight has passed since the calendar last looked.
void BringDailyRealmsToToday();

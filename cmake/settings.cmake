# Saves and transfer codes are sealed with these two: a build with other values cannot read earlier ones.
set(AMBREVAST_SAVE_INTEGRITY_KEY "Ambrevast.Save.Integrity.2026" CACHE STRING "Key of the save file's checksum")
set(AMBREVAST_TRANSFER_PASSPHRASE_PREFIX "AMBREVAST_SAVE_TRANSFER_CODE_V001|"
    CACHE STRING "Start of a transfer code's passphrase")

set(AMBREVAST_PACKAGE_ID "com.ambrevast.game" CACHE STRING "The application's identifier")
set(AMBREVAST_TIME_REPAIR_CODE "RELOGAP1958" CACHE STRING "The redeem code that clears a device-clock anomaly")

# Links out of the game. One that is left empty opens nothing.
set(AMBREVAST_GROUP_JOIN_LINK "" CACHE STRING "Scheme and authority of the link that joins the players' group")
set(AMBREVAST_GROUP_JOIN_HOST "" CACHE STRING "Percent-encoded scheme and host of the group's join page")
set(AMBREVAST_REPORT_PAGE "" CACHE STRING "HTTPS address of the page for problem reports")
set(AMBREVAST_REPORT_HOST "" CACHE STRING "The host that the report page must be on")

configure_file(src/base/build_settings.cpp.in build_settings.cpp @ONLY)

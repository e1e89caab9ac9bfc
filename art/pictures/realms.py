"""Icons that only the secret realms use."""

from studio.paint import cord, orb, solid, sparkle, tassel
from studio.palette import BRIGHT_GOLD, VERMILION, VIOLET
from studio.registry import icon
from studio.svg import oval, place


@icon("Icons/realm_key")
def realm_key():
    blade = solid("M-5-12H5V18H20V26H13V32H20V42H5V48H-5Z", BRIGHT_GOLD)
    bow = cord(oval(0, -27, 18), BRIGHT_GOLD, 8) + orb(0, -27, 10, VIOLET)
    return place(tassel(VERMILION, 20), -32, -8) + place(blade + bow, 0, 0, turn=-32) + sparkle(28, -26, 10)

"""What an icon shows until it is given a picture."""

from studio.registry import picture


@picture("Kit/clear", 8, 8)
def clear():
    return ""

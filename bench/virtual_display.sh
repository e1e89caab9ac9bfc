# Sourced by the scripts of bench/: starts a virtual display with software GL for the game's real window, in the
# folder $work that the script removes at its end, and exports DISPLAY.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 XDG_RUNTIME_DIR=$work
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break || sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY

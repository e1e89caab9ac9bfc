/*
 * Reads the current scene's frame figures, narrowing its time to a float.
 */
#include "engine/scene/frame_clock.h"

#include "engine/scene/scene.h"

float FrameClock::Delta() { return Scene::Current().FrameDelta(); }
float FrameClock::Now() { return static_cast<float>(Scene::Current().Time()); }
int FrameClock::Count() { return Scene::Current().FrameCount(); }

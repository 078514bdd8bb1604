/*
 * Keeps the game and real clocks in shared variables that BeginFrame moves on by one frame of the
 * target rate. BeginFrame also adds the scaled frame to the time owed to fixed steps, which
 * NextFixedStep then pays off until it returns false.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

constexpr int kDefaultFrameRate = 60;

double gameTime = 1.0 / kDefaultFrameRate;
double realTime = gameTime;
double fixedTimeOwed = 0;
float gameDelta = 0;
float realDelta = 1.f / kDefaultFrameRate;
float timeScale = 1;
int frameRate = kDefaultFrameRate;
int frameCount = 0;
bool inFixedStep = false;

}  // namespace

float Now() {
    return static_cast<float>(gameTime);
}

double PreciseNow() {
    return gameTime;
}

float Delta() {
    return inFixedStep ? kFixedStep : gameDelta;
}

float RealNow() {
    return static_cast<float>(realTime);
}

double PreciseRealNow() {
    return realTime;
}

float RealDelta() {
    return realDelta;
}

int FrameCount() {
    return frameCount;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.f);
}

int TargetFrameRate() {
    return frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void BeginFrame() {
    ++frameCount;
    realDelta = 1.f / static_cast<float>(frameRate);
    gameDelta = realDelta * timeScale;
    realTime += realDelta;
    gameTime += gameDelta;
    fixedTimeOwed += gameDelta;
}

bool NextFixedStep() {
    // The final false also makes Delta() give the frame's length again, so a loop must run until
    // it gets it. At 30 frames a second a frame owes 0.033: one step runs and 0.013 is carried
    // over. At scale 0 no step runs, whatever is owed.
    inFixedStep = timeScale > 0 && fixedTimeOwed >= kFixedStep;
    if (inFixedStep) fixedTimeOwed -= kFixedStep;
    return inFixedStep;
}

}  // namespace engine::Time

#pragma once

/// The game advances in equal frames, so "real" time too is a count of frames, only without the time scale.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;

/// Game seconds since start-up; always above 0.
float Now();
double PreciseNow();
/// Game seconds of this frame, or kFixedStep inside a fixed step.
float Delta();
float RealNow();
double PreciseRealNow();
float RealDelta();
int FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
void BeginFrame();
/// True while another fixed step is due; Delta() is then the step's length.
bool NextFixedStep();

}  // namespace engine::Time

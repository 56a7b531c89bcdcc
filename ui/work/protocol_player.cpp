// Playing a run step by step at the chosen speed.
#include "ui/work/protocol_player.h"

#include <cmath>

#include "ui/settings/program_settings.h"

namespace {

// The speed must be above zero: 0.5 steps a second gives 2000 ms, 4.0 gives 250.
int IntervalMs(double stepsPerSecond) {
  return static_cast<int>(std::lround(1000.0 / stepsPerSecond));
}

}  // namespace

ProtocolPlayer::ProtocolPlayer(QObject* parent) : QObject(parent) {
  // The result indexes Speeds unchecked, so it must lie from 0 to 3.
  SpeedIndex = PlaySpeedUsed(static_cast<int>(Speeds.size()));
  Timer.setInterval(IntervalMs(Speeds[static_cast<std::size_t>(SpeedIndex)]));
  connect(&Timer, &QTimer::timeout, this, &ProtocolPlayer::Tick);
}

void ProtocolPlayer::Start() {
  if (!Timer.isActive()) {
    Timer.start();
    emit PlayingChanged(true);
  }
}

// Signals only a real change, so callers may stop an idle player freely.
void ProtocolPlayer::Stop() {
  if (Timer.isActive()) {
    Timer.stop();
    emit PlayingChanged(false);
  }
}

void ProtocolPlayer::SetSpeed(int index) {
  // A combo box without a current item reports -1, which is ignored here.
  if (index < 0 || index >= static_cast<int>(Speeds.size()) || index == SpeedIndex) {
    return;
  }
  SpeedIndex = index;
  RememberPlaySpeed(index);
  // On a running timer Qt starts the wait anew with this interval.
  Timer.setInterval(IntervalMs(Speeds[static_cast<std::size_t>(index)]));
}

// ProtocolPlayer: plays a run in the protocol panel at a chosen pace, one step a tick, from the
// step shown to the last. The panel owns it, starts and stops it, and moves its table on each
// tick; the speeds and the one the user chose last (kept in the settings) live here.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>

class ProtocolPlayer : public QObject {
  Q_OBJECT

 public:
  // Steps per second, slowest first.
  static constexpr std::array<double, 4> Speeds = {0.5, 1.0, 2.0, 4.0};

  explicit ProtocolPlayer(QObject* parent);

  bool Playing() const { return Timer.isActive(); }
  void Start();
  void Stop();
  // The index of the speed in Speeds; a new one is remembered and takes effect at once.
  int Speed() const { return SpeedIndex; }
  void SetSpeed(int index);

 signals:
  // Time for the next step.
  void Tick();
  // Started or stopped.
  void PlayingChanged(bool playing);

 private:
  QTimer Timer;
  int SpeedIndex = 1;
};

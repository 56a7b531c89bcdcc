// One program per desktop: the first start owns the program's name on the session bus for its
// display; a later start on the same display hands its files to that program and ends. What
// arrives is only ever a list of file names, accepted from the same user alone, which the
// running program opens with the load's own checks.
#pragma once

#include <QByteArray>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>

class SingleInstance : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  explicit SingleInstance(QObject* parent = nullptr);
  // Gives the name up again, so the next start becomes the running program.
  ~SingleInstance() override;

  // Takes the program's name, or hands the files (absolute names; none at all asks for a new
  // window) to the program that holds it. True when a running program took them: this start
  // then ends. False when this start is the running program from now on, and also when there
  // is no session bus or the running program did not answer within a second: this start then
  // runs as a program of its own.
  bool HandOver(const QStringList& files);

  // The name on the session bus for the display this program shows its windows on.
  static QString ServiceName();

  // How long a start waits for the running program's answer.
  static constexpr int AnswerTimeout = 1000;  // ms

 signals:
  // A later start asked for these files (an empty list: for a new window). Emitted from the
  // event loop after the call has been answered, so that opening them never keeps the other
  // start waiting.
  void FilesArrived(const QStringList& files);

 public slots:
  // The call a later start makes. A start always sends absolute names; a call with any other
  // name (which would be taken against this program's current folder) is refused with an error
  // naming it and opens nothing. ".." is resolved by the file system
  // (a name it cannot resolve arrives as sent, for the load to refuse).
  Q_SCRIPTABLE void Open(const QStringList& files);
  // The same for names given as their bytes, which a later start sends when a name is not
  // UTF-8 (a bus string must be).
  Q_SCRIPTABLE void OpenNames(const QList<QByteArray>& files);

 private:
  QString OwnedName;  // the name this program holds; empty when it holds none
};

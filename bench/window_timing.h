// Timing helpers of the window benchmarks: the set-up they share, processor time and peak
// memory of the process, and a command timed as the operator waits for it, with the replot it
// asks for.
#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/form.h"
#include "platform/regional_settings.h"
#include "platform/resources.h"
#include "platform/scripted_operator.h"

namespace kovia::bench {

// Processor time of the process so far (user and system), in milliseconds: on a busy
// machine it says more than the wall clock.
inline long long cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Peak resident memory of the process so far, in megabytes.
inline long peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Runs `command` (true when it ran), then the replot it asked for, as the screen shows it,
// and prints wall and processor time of both.
template <class F>
void timed(const char* name, F command) {
  QElapsedTimer clock;
  clock.start();
  const long long cpuStart = cpuMs();
  const bool ok = command();
  const qint64 commandMs = clock.elapsed();
  const long long commandCpu = cpuMs() - cpuStart;
  QCoreApplication::processEvents();
  const qint64 totalMs = clock.elapsed();
  std::printf("%-32s %6lld ms, %6lld ms processor; with the replot %6lld ms, %6lld ms processor%s\n", name,
              static_cast<long long>(commandMs), commandCpu, static_cast<long long>(totalMs),
              cpuMs() - cpuStart, ok ? "" : "  FAILED");
}

// What both window benchmarks set up before timing: the application offscreen (unless a
// platform is named) with the program's resources and '.' as decimal separator, the number of
// readings from the command line, a temporary folder for the readings file, and an operator
// whose messages go to standard error.
class WindowBench {
 public:
  WindowBench(int& argc, char** argv)
      : app_(offscreenUnlessNamed(argc), argv), readings_(argc > 1 ? std::atoi(argv[1]) : 1000000) {
    setDecimalSeparator('.');
    initKoviaResources();
    operator_.setSink([](ScriptedOperator::MessageKind, const QString& text) {
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    });
  }

  int readings() const { return readings_; }
  ScriptedOperator& op() { return operator_; }

  // Writes `bytes` as file `name` of the temporary folder; its path, empty when it failed.
  QString writeFile(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    return path;
  }

  // Shows `window` at 1400 x 900 and lets it settle.
  static void show(QWidget& window) {
    window.resize(1400, 900);
    window.showNormal();
    QCoreApplication::processEvents();
  }

  // The nominal dialog of class `formClass` answered 10 MHz and tau 1 s, typed digit by digit.
  template <class Dialog>
  void answerNominal(const char* formClass) {
    operator_.queueModal(QString::fromLatin1(formClass), [](DialogForm& form) {
      auto& dialog = static_cast<Dialog&>(form);
      dialog.Edit1->userType(QStringLiteral("10000000"));
      dialog.Edit1->userKeyDown(keys::kReturn);
      dialog.Edit2->userType(QStringLiteral("1"));
      dialog.Edit2->userKeyDown(keys::kReturn);
    });
  }

 private:
  // Before the application exists: offscreen unless a platform is named. Returns `argc`.
  static int& offscreenUnlessNamed(int& argc) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return argc;
  }
  QApplication app_;
  int readings_;
  QTemporaryDir dir_;
  ScriptedOperator operator_;
  OperatorScope scope_{operator_};
};

}  // namespace kovia::bench

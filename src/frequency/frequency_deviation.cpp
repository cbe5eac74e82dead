// The fractional deviation stage of the frequency window: StringGrid3 and Series5 from the
// readings of StringGrid1 and the nominal frequency.
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/frequency_analysis.h"
#include "core/number_text.h"
#include "core/window_rules.h"
#include "frequency/Frecuencia_kovia.h"
#include "frequency/frequency_stages.h"
#include "frequency/frequency_window_state.h"
#include "platform/grid_numbers.h"
#include "platform/progress_scope.h"
#include "platform/regional_settings.h"
#include "platform/seam.h"

namespace kovia {

namespace {

const QString kZeroNominalMessage = QStringLiteral(
    "La frecuencia nominal es cero: cargue de nuevo el archivo e introduzca una frecuencia nominal válida.");

}  // namespace

void throwSumOutOfRange(const char* what) {
  throw std::runtime_error(std::string("La suma de ") + what +
                           " está fuera del intervalo de los números que el programa puede representar.");
}

void enableDataCommands(TForm2& w) {
  for (Command* c :
       {w.saveCommand, w.pointColorCommand, w.lineCommand, w.moveLeftCommand, w.moveUpCommand,
        w.moveDownCommand, w.moveRightCommand, w.zoomInCommand, w.zoomOutCommand, w.resetCommand}) {
    c->setEnabled(true);
  }
}

void TForm2::BitBtn1Click(QObject* /*Sender*/) {
  FrequencyWindowState& state = frequencyWindowState();
  const double nominal = state.nominalFrequencyHz;
  const int count = Memo1->Lines().count();
  // Every deviation divides by the nominal frequency: refuse before anything changes.
  switch (frequencyDeviationRefusal(nominal, count)) {
    case StageRefusal::Ready:
      break;
    case StageRefusal::ZeroNominal:
      showMessage(kZeroNominalMessage);
      return;
    default:
      showMessage(kNoReadingsMessage);
      return;
  }
  ProgressScope progress(*this);
  const char separator = decimalSeparator();

  Series5->clear();
  state.deviationPending = 0;
  StringGrid3->setRowCount(count);

  progress.show(QStringLiteral("Calculando %1 desviaciones…").arg(count), count);
  // Each working column is let go as soon as the next one is made: at 10^7 readings each
  // is 80 MB.
  FrequencyDeviations deviations;
  std::exception_ptr readingFailure;
  {
    const CellNumbers<double> readings = readDoubleCells(*StringGrid1, 1, 0, count - 1, separator);
    deviations = fractionalDeviations(readings.values, nominal);
    readingFailure = readings.failure;
  }
  const int written = static_cast<int>(deviations.values.size());
  StringGrid3->beginUpdate();
  StringGrid3->setColumn(0, rowNumberColumn(std::nullopt, 1, written));
  StringGrid3->setColumn(1, generalTextColumn(std::nullopt, deviations.values, 7, separator));
  StringGrid3->endUpdate();
  std::vector<double>().swap(deviations.values);
  // The rows before the reading that does not convert stay.
  if (readingFailure) std::rethrow_exception(readingFailure);

  if (!std::isfinite(deviations.mean)) throwSumOutOfRange("las desviaciones");
  Edit4->setText(generalText(deviations.mean, 7, separator));

  // The last deviation stays in the grid but is not plotted.
  progress.show(QStringLiteral("Graficando %1 desviaciones…").arg(count), count);
  CellNumbers<double> plotted = readDoubleCells(*StringGrid3, 1, 0, count - 2, separator);
  Series5->addYs(std::move(plotted.values), state.dataPointColor);
  plotted.rethrow();

  state.chart2ShowsLine = false;
  state.chart2ShowsPoints = true;
  // The count the deviations were formed from, also after edits of the readings: the Allan
  // deviation, its bounds and the saved report take N from here.
  Edit1->setText(integerText(count));
  BitBtn5->setEnabled(true);
  enableDataCommands(*this);
  BitBtn1->setEnabled(false);
}

}  // namespace kovia

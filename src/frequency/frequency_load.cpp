// The load of the frequency window: the open dialog, the readings into Memo1 and StringGrid1,
// the nominal-frequency dialog, the readings' points, the duration feet and the summary.
#include <QFileInfo>
#include <cmath>
#include <memory>

#include "core/frequency_analysis.h"
#include "core/number_text.h"
#include "core/window_rules.h"
#include "frequency/Frecnom_kovia.h"
#include "frequency/Frecuencia_kovia.h"
#include "frequency/frequency_stages.h"
#include "frequency/frequency_window_state.h"
#include "platform/file_names.h"
#include "platform/grid_numbers.h"
#include "platform/progress_scope.h"
#include "platform/regional_settings.h"
#include "platform/seam.h"

namespace kovia {

void TForm2::SpeedButton3Click(QObject* /*Sender*/) {
  FrequencyWindowState& state = frequencyWindowState();
  if (!OpenDialog1->Execute()) return;
  ProgressScope progress(*this);

  state.dataPending = 0;
  state.deviationPending = 1;
  RichEdit3->Lines().clear();
  for (Series* s : {Series1, Series2, Series3, Series5, Series10, Series11, Series12}) s->clear();
  StringGrid1->clearColumn(0);
  StringGrid1->clearColumn(1);
  StringGrid3->clearColumn(0);
  StringGrid3->clearColumn(1);
  for (int col = 0; col < StringGrid4->ColCount(); ++col) StringGrid4->clearColumn(col);
  RadioGroup1->setItemIndex(-1);
  RadioGroup1->setEnabled(false);
  forgetStabilityDetail();
  for (Command* c : {minorGridCommand, moveDownCommand, moveUpCommand, avarColorCommand})
    c->setEnabled(false);
  setCaption(OpenDialog1->FileName());

  // The file's size in bytes bounds its readings from above.
  progress.show(QStringLiteral("Leyendo el archivo…"), QFileInfo(OpenDialog1->FileName()).size());
  Memo1->Lines().loadFromFile(encodeFileName(OpenDialog1->FileName()));
  const int count = Memo1->Lines().count();

  StringGrid1->beginUpdate();
  StringGrid1->setColCount(2);
  StringGrid1->setRowCount(count);
  StringGrid1->setColumn(0, rowNumberColumn(std::nullopt, 1, count));
  StringGrid1->setColumn(1, textColumn(std::nullopt, Memo1->Lines()));
  StringGrid1->endUpdate();

  if (count == 0) {
    // Nothing to analyse: no dialog, no duration, no stage to enable.
    Edit1->setText(QStringLiteral("0"));
    Edit3->setText(QString());
    Chart1->foot().setText(QString());
    Chart2->foot().setText(QString());
    BitBtn1->setEnabled(false);
    Button1->setEnabled(false);
    showMessage(kNoReadingsMessage);
    return;
  }

  {
    const std::unique_ptr<TForm4> dialog(new TForm4(this));
    dialog->ShowModal();
  }
  plotAndSummariseReadings(count, progress);
}

void TForm2::plotAndSummariseReadings(int count, ProgressScope& progress) {
  FrequencyWindowState& state = frequencyWindowState();
  const char separator = decimalSeparator();

  progress.show(QStringLiteral("Graficando %1 lecturas…").arg(count), count);
  CellNumbers<double> readings = readDoubleCells(*StringGrid1, 1, 0, count - 1, separator);
  const std::optional<double> mean = readingMean(readings.values);
  Series1->addYs(std::move(readings.values), state.dataPointColor);
  readings.rethrow();

  state.chart1ShowsPoints = true;
  state.chart1ShowsLine = false;
  const QString foot = QString::fromStdString(frequencyFootText(count, state.tauSeconds));
  Chart1->foot().setText(foot);
  Chart2->foot().setText(foot);
  Edit2->setText(defaultText(state.nominalFrequencyHz, separator));
  Edit1->setText(integerText(count));
  if (!mean || !std::isfinite(*mean)) throwSumOutOfRange("las lecturas");
  Edit3->setText(defaultText(*mean, separator));

  enableDataCommands(*this);
  BitBtn1->setEnabled(true);
  Series5->clear();
  Button1->setEnabled(true);
}

}  // namespace kovia

#include "output/save_command.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/result_files.h"
#include "core/text_file.h"
#include "output/option_dialog.h"
#include "platform/chart/chart.h"
#include "platform/edit_controls.h"
#include "platform/file_dialogs.h"
#include "platform/file_names.h"
#include "platform/print_document.h"
#include "platform/seam.h"
#include "platform/string_grid.h"

namespace kovia {

void runSaveSteps(std::span<std::int32_t> selection, std::span<const SaveStep> steps) {
  const SelectionOff off(selection);
  const std::size_t count = std::min(selection.size(), steps.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (selection[i] == 0) continue;
    const SaveStep& step = steps[i];
    const bool chosen = step.dialog->Execute();
    selection[i] = 0;
    if (!chosen) continue;
    if (step.failure == SaveFailure::EndsCommand) {
      step.write(step.dialog->FileName());
      continue;
    }
    try {
      step.write(step.dialog->FileName());
    } catch (const FileWriteError&) {
      showMessage(QString::fromUtf8(kCannotOpenFileMessage));
    }
  }
}

void saveChartImage(Chart& chart, const QString& path) {
  // The picture format follows the chosen name: ".pdf" draws the chart as vectors on one page
  // through the printing's render function (as a printed chart job looks), ".png" gives PNG
  // and every other name the designed bitmap (imageFormatFor). All replace their target
  // atomically and throw "Cannot create file <path>" when they cannot.
  if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    writePdf(path, chartDocument(chart, QFileInfo(path).completeBaseName()));
    return;
  }
  chart.saveImage(path, imageFormatFor(path));
}

void saveValueColumn(const StringGrid& grid, const QString& path) {
  // Written row by row from the grid's own texts, which nothing changes during the save; texts
  // kept as a rule are written one at a time, not all into the grid first.
  std::string scratch;
  writeValueColumn(
      filePath(path), static_cast<std::size_t>(grid.RowCount()),
      [&grid, &scratch](std::size_t row) { return grid.cellView(1, static_cast<int>(row), scratch); });
}

void saveTable(const StringGrid& grid, const QString& path) {
  std::vector<TableRow> rows;
  rows.reserve(static_cast<std::size_t>(grid.RowCount()));
  for (int row = 0; row < grid.RowCount(); ++row) {
    rows.push_back({grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row), grid.Cells(3, row)});
  }
  writeTable(filePath(path), rows);
}

SaveStep chartImageStep(SaveDialog* dialog, Chart* chart) {
  return {dialog, [chart](const QString& path) { saveChartImage(*chart, path); }, SaveFailure::EndsCommand};
}

SaveStep valueColumnStep(SaveDialog* dialog, const StringGrid* grid) {
  return {dialog, [grid](const QString& path) { saveValueColumn(*grid, path); }, SaveFailure::EndsCommand};
}

SaveStep tableStep(SaveDialog* dialog, const StringGrid* grid) {
  return {dialog, [grid](const QString& path) { saveTable(*grid, path); }, SaveFailure::MessageAndGoOn};
}

std::string editBytes(const Edit& edit) {
  return toWindows1252(edit.Text());
}

std::string filePath(const QString& path) {
  return encodeFileName(path);
}

}  // namespace kovia

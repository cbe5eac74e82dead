// The frequency window's commands at 10^6 readings, offscreen and on show, each timed as the
// operator waits for it: load (file, grid, dialog, chart), fractional deviation, Allan
// deviation, a noise type, the page switches, and the replot of the chart on show after each.
//
//   bench_frequency [READINGS]   (default 1000000)
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/number_text.h"
#include "frequency/Frecnom_kovia.h"
#include "frequency/Frecuencia_kovia.h"
#include "window_timing.h"

namespace {

using kovia::TForm2;
using kovia::bench::peakMegabytes;
using kovia::bench::timed;

// Readings of a 10 MHz oscillator with white frequency noise, as a counter writes them.
QByteArray readingsFile(int count) {
  std::mt19937_64 random(20240611);
  std::normal_distribution<double> noise(0.0, 1e-4);
  QByteArray bytes;
  bytes.reserve(count * 18);
  for (int i = 0; i < count; ++i) {
    bytes += QByteArray::fromStdString(kovia::generalText(10000000.0012 + noise(random), 15, '.'));
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  kovia::bench::WindowBench bench(argc, argv);
  const int count = bench.readings();
  const QString path = bench.writeFile("lecturas.txt", readingsFile(count));
  if (path.isEmpty()) return 1;
  TForm2 window;
  kovia::bench::WindowBench::show(window);
  bench.op().queueOpen(path);
  bench.answerNominal<kovia::TForm4>("TForm4");
  std::printf("%d readings\n", count);
  timed("Cargar Archivo de Datos", [&] { return window.openCommand->pressButton(); });
  timed("Página Desviación Fraccional", [&] { return window.PageControl1->userSelectPage(1); });
  timed("Desviación Fraccional", [&] { return window.BitBtn1->userClick(); });
  timed("Página Varianza de Allan", [&] { return window.PageControl1->userSelectPage(2); });
  timed("Raíz de la Varianza de Allan", [&] { return window.BitBtn5->userClick(); });
  timed("TIPOS DE RUIDO (White Frequency)", [&] { return window.RadioGroup1->userChoose(2); });
  timed("Página Datos Originales", [&] { return window.PageControl1->userSelectPage(0); });
  std::printf("sigma(tau0) = %s, peak memory %ld MB\n", window.StringGrid4->Cells(1, 0).c_str(),
              peakMegabytes());
  return 0;
}

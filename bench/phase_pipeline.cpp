// The phase window's commands at 10^6 readings (degrees, order 2), offscreen and on show, each
// timed as the operator waits for it: load (file, grid, dialog, chart), units, accumulated
// phase, fit, residuals, Allan deviation, a noise type, and page switches, each with the
// replot it asks for.
//
//   bench_phase [READINGS]   (default 1000000)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "phase/Fase_kovia.h"
#include "phase/Frecnomf_kovia.h"
#include "window_timing.h"

namespace {

using kovia::TForm1;
using kovia::bench::peakMegabytes;
using kovia::bench::timed;

// Phase readings in degrees of a 10 MHz oscillator against its reference, one a second,
// wrapping at +-180 degrees, with white phase noise (as bench/phase_pipeline.sh makes them).
QByteArray readingsFile(int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  QByteArray bytes;
  bytes.reserve(count * 10);
  char text[32];
  for (int k = 0; k < count; ++k) {
    const double ph = -170.0 + k * 0.9 + 1e-10 * k * static_cast<double>(k) +
                      (unit(random) + unit(random) + unit(random) - 1.5) * 0.8;
    double v = ph + 180.0;
    v = v - 360.0 * std::trunc(v / 360.0);
    if (v < 0) v += 360.0;
    std::snprintf(text, sizeof text, "%.3f\r\n", v - 180.0);
    bytes += text;
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  kovia::bench::WindowBench bench(argc, argv);
  const int count = bench.readings();
  const QString path = bench.writeFile("fase.txt", readingsFile(count));
  if (path.isEmpty()) return 1;
  TForm1 window;
  kovia::bench::WindowBench::show(window);
  bench.op().queueOpen(path, 1);
  bench.answerNominal<kovia::TForm5>("TForm5");
  std::printf("%d readings\n", count);
  timed("Cargar Archivo de Datos", [&] { return window.openCommand->pressButton(); });
  timed("Unidades (grados)", [&] { return window.RadioGroup1->userChoose(0); });
  timed("Página Fase Acumulada", [&] { return window.PageControlph->userSelectPage(1); });
  timed("Calcular Fase Acumulada", [&] { return window.BitBtn4->userClick(); });
  timed("Orden 2", [&] { return window.Edit8->userType(QStringLiteral("2")); });
  timed("Ajustar", [&] { return window.BitBtn16->userClick(); });
  timed("Página Residuos", [&] { return window.PageControlph->userSelectPage(2); });
  timed("Calcular Residuos", [&] { return window.BitBtn15->userClick(); });
  timed("Página Varianza de Allan", [&] { return window.PageControlph->userSelectPage(3); });
  timed("Calcular (Allan)", [&] { return window.BitBtn12->userClick(); });
  timed("TIPOS DE RUIDO (White Frequency)", [&] { return window.RadioGroup2->userChoose(2); });
  timed("Página Datos Originales", [&] { return window.PageControlph->userSelectPage(0); });
  std::printf("peak memory %ld MB\n", peakMegabytes());
  return 0;
}

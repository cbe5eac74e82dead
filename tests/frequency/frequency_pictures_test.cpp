// The frequency window on screen after the sample file went through every stage: each page's
// chart draws its points in their colours. With KOVIA_SCREENSHOT_DIR set, the three pages are
// also saved there for the documentation (frequency_data.png, frequency_deviation.png,
// frequency_allan.png, and the nominal-frequency dialog as frequency_nominal_dialog.png), and
// the presentation commands' charts and dialogs as presentation_*.png.
#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <functional>

#include "charts/Coloravar_kovia.h"
#include "charts/Fuente_kovia.h"
#include "charts/Gradiente_kovia.h"
#include "charts/Vinetasph_kovia.h"
#include "doc_pictures.h"
#include "frequency_test_support.h"
#include "platform/qt_operator.h"

namespace kovia::testing {
namespace {

// Pixels of `image` in exactly `color`.
int pixelsOf(const QImage& image, Color color) {
  const QRgb wanted = toQColor(color).rgb();
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) n += (line[x] & 0x00FFFFFF) == (wanted & 0x00FFFFFF) ? 1 : 0;
  }
  return n;
}

QImage pageImage(TForm2& window, int page, Chart* chart) {
  window.PageControl1->userSelectPage(page);
  QApplication::processEvents();
  return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window of the pictures: built anew in the program's look (face and style, as start-up
// installs it), 1280 x 800 on show, the sample file taken through load, deviation, Allan
// deviation and white frequency noise. False when a stage did not run through.
bool sampleThroughEveryStage(TForm2*& window, const std::function<bool()>& load) {
  installPlatformLook(*qApp);
  delete window;
  window = new TForm2;
  Form2 = window;
  window->setWindowState(Qt::WindowNoState);
  window->resize(1280, 800);
  window->show();
  return load() && window->BitBtn1->userClick() && window->BitBtn5->userClick() &&
         window->RadioGroup1->userChoose(2);
}

TEST_F(FrequencyWindowTest, SampleFileThroughEveryStageIsDrawnOnItsThreePages) {
  ASSERT_TRUE(sampleThroughEveryStage(
      window_, [this] { return load(dataFile("../../examples/frecuencia_10MHz.txt")); }));
  TForm2& w = *window_;
  ASSERT_TRUE(errors().isEmpty() && messages().isEmpty());
  EXPECT_EQ(w.Chart1->foot().lines(), QStringList{QStringLiteral("(4 horas de medición con Tau= 10 s)")});
  EXPECT_EQ(w.StringGrid4->RowCount(), 10);

  EXPECT_GT(pixelsOf(pageImage(w, 0, w.Chart1), colors::kNavy), 1000);
  saveForDocs(w, "frequency_data.png");
  EXPECT_GT(pixelsOf(pageImage(w, 1, w.Chart2), colors::kNavy), 1000);
  saveForDocs(w, "frequency_deviation.png");
  const QImage allan = pageImage(w, 2, w.DBChart4);
  EXPECT_GT(pixelsOf(allan, colors::kNavy), 50);  // ten diamonds
  EXPECT_GT(pixelsOf(allan, colors::kBar), 50);   // twenty bars
  saveForDocs(w, "frequency_allan.png");
}

// The presentation commands on screen: red triangles on the data page, a gradient behind the
// deviations, the Allan chart in 3D with coloured walls; each dialog is saved as the command
// filled it (presentation_*.png).
TEST_F(FrequencyWindowTest, PresentationCommandsChangeWhatTheChartsDraw) {
  ASSERT_TRUE(sampleThroughEveryStage(
      window_, [this] { return load(dataFile("../../examples/frecuencia_10MHz.txt")); }));
  TForm2& w = *window_;

  // Data page: triangles of size 4 in red.
  w.PageControl1->setActivePageIndex(0);
  op_.queueColor(colors::kRed);
  op_.queueModal(QStringLiteral("TForm17"), [](DialogForm& form) {
    auto& dialog = static_cast<TForm17&>(form);
    dialog.RadioGroup1->userChoose(4);
    dialog.Edit1->userType(QStringLiteral("4"));
    dialog.Button1->userClick();
    saveForDocs(dialog, "presentation_point_dialog.png");
  });
  ASSERT_TRUE(w.pointColorCommand->pressButton());
  EXPECT_EQ(w.Series1->pointerStyle(), PointerStyle::Triangle);
  EXPECT_GT(pixelsOf(pageImage(w, 0, w.Chart1), colors::kRed), 1000);
  saveForDocs(w, "presentation_points.png");

  // Deviation page: the gradient with the stored colours, from the top-left corner; titles in
  // navy.
  ASSERT_TRUE(w.PageControl1->userSelectPage(1));
  op_.queueModal(QStringLiteral("TForm11"), [](DialogForm& form) {
    auto& dialog = static_cast<TForm11&>(form);
    dialog.CheckBox1->userTick(true);
    saveForDocs(dialog, "presentation_panel_dialog.png");
  });
  ASSERT_TRUE(w.panelCommand->pressButton());
  op_.queueColor(colors::kNavy);
  op_.queueModal(QStringLiteral("TForm10"), [](DialogForm& form) {
    auto& dialog = static_cast<TForm10&>(form);
    dialog.BitBtn3->userClick();
    saveForDocs(dialog, "presentation_titles_dialog.png");
  });
  ASSERT_TRUE(w.titlesCommand->pressButton());
  // Olive (128, 128, 64) blended towards white: red and green alike, blue well below them.
  const QImage deviation = pageImage(w, 1, w.Chart2);
  int olive = 0;
  for (int y = 0; y < deviation.height(); ++y) {
    for (int x = 0; x < deviation.width(); ++x) {
      const QColor c = deviation.pixelColor(x, y);
      olive += std::abs(c.red() - c.green()) <= 2 && c.blue() < c.red() - 24 ? 1 : 0;
    }
  }
  EXPECT_GT(olive, deviation.width() * deviation.height() / 10);
  saveForDocs(w, "presentation_gradient.png");

  // Allan page in 3D, walls in colour, tilted and turned by the scroll bars; the Allan points
  // again in green.
  ASSERT_TRUE(w.PageControl1->userSelectPage(2));
  op_.queueColor(colors::kSilver);
  op_.queueColor(0x00C0FFFF);
  op_.queueColor(0x00FFE0C0);
  op_.queueModal(QStringLiteral("TForm11"), [](DialogForm& form) {
    auto& dialog = static_cast<TForm11&>(form);
    dialog.BitBtn7->userClick();
    dialog.BitBtn8->userClick();
    dialog.BitBtn9->userClick();
  });
  ASSERT_TRUE(w.panelCommand->pressButton());
  ASSERT_TRUE(w.view3DCommand->pressButton());
  w.ScrollBar6->setPosition(40);
  w.ScrollBar5->setPosition(-30);
  scrollChart(*w.DBChart4, ScrollAngle::Elevation, 40);
  scrollChart(*w.DBChart4, ScrollAngle::Rotation, -30);
  op_.queueColor(0x00008000);
  op_.queueModal(QStringLiteral("TForm9"), [](DialogForm& form) {
    auto& dialog = static_cast<TForm9&>(form);
    dialog.BitBtn1->userClick();
    saveForDocs(dialog, "presentation_allan_colour_dialog.png");
  });
  ASSERT_TRUE(w.avarColorCommand->pressButton());
  const QImage allan = pageImage(w, 2, w.DBChart4);
  EXPECT_GT(pixelsOf(allan, 0x00FFE0C0), 100);  // bottom wall
  EXPECT_GT(pixelsOf(allan, 0x00008000), 20);   // the Allan points again
  saveForDocs(w, "presentation_3d.png");
  EXPECT_TRUE(errors().isEmpty() && messages().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FrequencyWindowTest, NominalFrequencyDialogDrawsItsFieldsInTheHighlightColour) {
  installPlatformLook(*qApp);
  TForm4 dialog;
  typeAndEnter(dialog.Edit1, QStringLiteral("10000000"));
  dialog.show();
  QApplication::processEvents();
  const QImage picture = dialog.grab().toImage();
  const QColor highlight = dialog.Edit2->palette().color(QPalette::Base);
  const QPoint inField = dialog.Edit2->geometry().topLeft() + QPoint(dialog.Edit2->width() - 4, 4);
  EXPECT_EQ(picture.pixelColor(inField * picture.devicePixelRatio()), highlight);
  EXPECT_EQ(highlight, dialog.palette().color(QPalette::Active, QPalette::Highlight));
  saveForDocs(dialog, "frequency_nominal_dialog.png");
}

}  // namespace
}  // namespace kovia::testing

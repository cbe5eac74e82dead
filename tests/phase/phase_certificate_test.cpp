// The phase window's certificate pages: the always-enabled buttons before their stage, and the
// three pages filled from the grids with the colours of the window's state.
#include "output/Pri_cer_fas1_kovia.h"
#include "phase_window_fixture.h"
#include "preview_pictures.h"

namespace kovia::testing {
namespace {

class PhaseCertificateTest : public PhaseWindowTest {
 protected:
  void loadAndAnalyse() {
    std::vector<std::string> readings;
    for (int k = 0; k < 20; ++k) readings.push_back(std::to_string(10 + (k * 37) % 23 + 2 * k));
    ASSERT_TRUE(load(writeLines(QStringLiteral("lecturas.txt"), readings)));
    ASSERT_TRUE(w->RadioGroup1->userChoose(0));
    ASSERT_TRUE(w->BitBtn4->userClick());
    ASSERT_TRUE(w->Edit8->userType(QStringLiteral("1")));
    ASSERT_TRUE(w->BitBtn16->userClick());
    ASSERT_TRUE(w->BitBtn15->userClick());
  }

  static std::vector<Color> colours(const Series& series) {
    std::vector<Color> each;
    for (int i = 0; i < series.count(); ++i) each.push_back(series.rawColor(static_cast<std::size_t>(i)));
    return each;
  }
};

TEST_F(PhaseCertificateTest, AllanBeforeCalcularReportsTheEmptyCellAndOpensNoPreview) {
  loadAndAnalyse();
  PreviewPictures previews;  // no preview answer: one would fail the script
  {
    OperatorScope scope(previews);
    EXPECT_TRUE(w->Button2->isEnabled());
    EXPECT_TRUE(w->Button3->isEnabled());
    w->Button3->userClick();
  }
  EXPECT_EQ(previews.texts(ScriptedOperator::MessageKind::Error),
            QStringList{QStringLiteral("'' is not a valid floating point value")});
  EXPECT_FALSE(previews.failure());
  EXPECT_EQ(Form18.get(), nullptr);
}

TEST_F(PhaseCertificateTest, ThreePagesFromTheGridsInTheWindowsColours) {
  loadAndAnalyse();
  ASSERT_TRUE(w->BitBtn12->userClick());
  ASSERT_TRUE(w->RadioGroup2->userChoose(2));
  phaseWindowState().avarColor = 0x00008000;
  phaseWindowState().barColor = 0x000000FF;
  const int dataRows = w->StringGrid2->RowCount() - 1;

  PreviewPictures previews;
  previews.pictures = {QStringLiteral("certificate_preview_phase_accumulated.png"),
                       QStringLiteral("certificate_preview_phase_residuals.png"),
                       QStringLiteral("certificate_preview_phase_allan.png")};
  previews.queuePreview(folder_.filePath(QStringLiteral("fase.pdf")), [dataRows](DialogForm& form) {
    const auto* data = form.findChild<Series*>(QStringLiteral("Series1"));
    const auto* fit = form.findChild<Series*>(QStringLiteral("Series4"));
    EXPECT_EQ(data->count(), dataRows - 1);  // as Chart2 shows them
    EXPECT_EQ(fit->count(), dataRows - 1);
    EXPECT_EQ(fit->rawColor(0), colors::kRed);
  });
  previews.queuePreview(folder_.filePath(QStringLiteral("residuos.pdf")), [dataRows](DialogForm& form) {
    EXPECT_EQ(form.findChild<Series*>(QStringLiteral("Series1"))->count(), dataRows - 1);
  });
  const int allanRows = w->StringGrid5->RowCount() - 1;
  previews.queuePreview(folder_.filePath(QStringLiteral("allan.pdf")), [allanRows](DialogForm& form) {
    for (const char* name : {"Series1", "Series2", "Series3"}) {
      const auto* series = form.findChild<Series*>(QString::fromLatin1(name));
      EXPECT_EQ(series->count(), allanRows) << name;
      EXPECT_EQ(colours(*series), std::vector<Color>(static_cast<std::size_t>(allanRows), 0x00008000))
          << name;
    }
    const auto& report = static_cast<TForm18&>(form);
    EXPECT_TRUE(report.QRDBChart1->leftAxis()->logarithmic());
    EXPECT_TRUE(report.QRDBChart1->bottomAxis()->logarithmic());
  });
  {
    OperatorScope scope(previews);
    EXPECT_TRUE(w->Button1->userClick());
    EXPECT_TRUE(w->Button2->userClick());
    EXPECT_TRUE(w->Button3->userClick());
  }
  EXPECT_EQ(previews.printedJobs().size(), 3u);
  EXPECT_TRUE(previews.unusedAnswers().isEmpty());
  EXPECT_TRUE(previews.texts(ScriptedOperator::MessageKind::Error).isEmpty());
}

}  // namespace
}  // namespace kovia::testing

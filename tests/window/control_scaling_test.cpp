// Scaling of control rectangles by the height of the window font's "0".
#include "control_scaling.h"

#include <QTest>

class ControlScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void scalesEachEdge_data();
  void scalesEachEdge();
};

void ControlScalingTest::scalesEachEdge_data() {
  QTest::addColumn<QRect>("designed");
  QTest::addColumn<int>("textHeight");
  QTest::addColumn<QRect>("scaled");
  QTest::newRow("designed height") << QRect(56, 8, 137, 49) << 13 << QRect(56, 8, 137, 49);
  QTest::newRow("double") << QRect(56, 8, 137, 49) << 26 << QRect(112, 16, 274, 98);
  // 16/13: left 56 -> 68.92 -> 69, top 8 -> 9.85 -> 10, right 193 -> 237.54 -> 238,
  // bottom 57 -> 70.15 -> 70, so width 169 (which 137 * 16/13 = 168.6 gives
  // too, by chance; see the next row).
  QTest::newRow("16 px") << QRect(56, 8, 137, 49) << 16 << QRect(69, 10, 169, 60);
  // Edges, not sizes: left 1 -> 1.46 -> 1 and right 2 -> 2.92 -> 3 give a
  // width of 2, where scaling the width alone would give 1.46 -> 1.
  QTest::newRow("edges, not sizes") << QRect(1, 1, 1, 1) << 19 << QRect(1, 1, 2, 2);
  QTest::newRow("smaller font") << QRect(208, 8, 153, 49) << 10 << QRect(160, 6, 118, 38);
}

void ControlScalingTest::scalesEachEdge() {
  QFETCH(QRect, designed);
  QFETCH(int, textHeight);
  QFETCH(QRect, scaled);
  QCOMPARE(ScaleToTextHeight(designed, textHeight), scaled);
}

QTEST_GUILESS_MAIN(ControlScalingTest)
#include "control_scaling_test.moc"
